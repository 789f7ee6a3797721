// The built game's soak run, headless, with the missions' ends scripted
// instead of played: mission 1 won, mission 2 lost and retried; after each
// end the run goes back to the menu, reports what is alive there and plays
// the next mission of its schedule. The same objects are alive in the menu
// after every mission.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "GameRun.h"
#include "TestTempDir.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

// Frame 1 is the first running frame of the first mission; the count goes on
// across the reloads (about 500 frames from one mission's end to the next
// one running).
constexpr const char* kSoakEnds =
    "30 complete\n"
    "700 fail\n"
    "1400 complete\n";

TEST(SoakRun, EachMissionEndsInTheMenuWithTheSameObjectsAliveAndTheScheduleGoesOn) {
  const TestTempDir dir("soak-run");
  std::ofstream(dir.path() / "ends.txt") << kSoakEnds;
  const RunResult run = RunGame({"--headless", "--profile", (dir.path() / "p").string(), "--soak", "1,2", "--frames",
                                 "2100", "--events", (dir.path() / "ends.txt").string()},
                                dir.path() / "stderr.txt");
  ASSERT_EQ(run.code, 0) << run.stderrText;
  EXPECT_EQ(run.stderrText.find("error:"), std::string::npos) << run.stderrText;
  const std::regex figures(
      R"(Soak: after mission (\d+) \((\w+)\), in the menu: (\d+) objects alive, (\d+) registry entries, [0-9.]+ MB resident)");
  const std::regex next(R"(Soak: (\d+) missions played, (\d+) completed; next mission (\d+))");
  std::vector<std::string> ends;
  std::vector<std::string> objects;
  for (auto it = std::sregex_iterator(run.stderrText.begin(), run.stderrText.end(), figures);
       it != std::sregex_iterator(); ++it) {
    ends.push_back((*it)[1].str() + " " + (*it)[2].str());
    objects.push_back((*it)[3].str() + " objects, " + (*it)[4].str() + " registry entries");
  }
  std::vector<std::string> schedule;
  for (auto it = std::sregex_iterator(run.stderrText.begin(), run.stderrText.end(), next); it != std::sregex_iterator();
       ++it) {
    schedule.push_back((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str());
  }
  EXPECT_EQ(ends, (std::vector<std::string>{"1 Completed", "2 Failed", "2 Completed"})) << run.stderrText;
  EXPECT_EQ(schedule, (std::vector<std::string>{"1 1 2", "2 1 2", "3 2 1"}));
  ASSERT_FALSE(objects.empty());
  for (const std::string& after : objects) EXPECT_EQ(after, objects.front());
  EXPECT_NE(run.stderrText.find("[MissionManager] SetupMission(2)"), std::string::npos);
}

}  // namespace
}  // namespace gorvak::test
