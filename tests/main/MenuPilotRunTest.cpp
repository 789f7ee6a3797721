// The built game reaches a mission through the menu by its buttons
// (--from-menu), headless, on a profile with ten missions unlocked: the
// splash, the title show skipped, the rating panel closed, play, mission
// select, the mission's button, the mission running. The run is recorded
// and its replay, on a fresh profile alike, ends in the same state file. A
// mission the profile has not unlocked ends the run with the reason.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "ProfileWithMissions.h"
#include "TestTempDir.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

// Each line is found after the one before it.
void ExpectInOrder(const std::string& log, const std::vector<std::string>& lines) {
  std::size_t at = 0;
  for (const std::string& line : lines) {
    const std::size_t found = log.find(line, at);
    ASSERT_NE(found, std::string::npos) << "\"" << line << "\" not found after the lines before it\n" << log;
    at = found + line.size();
  }
}

std::vector<std::string> OnProfile(const fs::path& profile, int unlocked, std::vector<std::string> more) {
  WriteProfileWithMissions(profile, unlocked);
  std::vector<std::string> arguments = {"--headless", "--profile", profile.string()};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

TEST(MenuPilotRun, ItPressesItsWayToTheMissionAndTheReplayEndsInTheSameState) {
  const TestTempDir dir("menu-pilot");
  const fs::path recording = dir.path() / "run.replay";
  const RunResult run =
      RunGame(OnProfile(dir.path() / "a", 10,
                        {"--from-menu", "--mission", "3", "--seed", "2", "--frames", "1400", "--record",
                         recording.string(), "--state-out", (dir.path() / "recorded.json").string()}),
              dir.path() / "recorded.log");
  ASSERT_EQ(run.code, 0) << run.stderrText;
  EXPECT_EQ(run.stderrText.find("error:"), std::string::npos) << run.stderrText;
  ExpectInOrder(run.stderrText,
                {"[InterfaceScript] StartSplash called.", "[MenuPilot] Clicked MenuSkipButton",
                 "[MenuPilot] Clicked RateCloseButton", "[MenuPilot] Clicked PlayButton",
                 "[InterfaceScript] OnButton received: PlayButton", "MissionSelectPanelSequence started on page: 1",
                 "[MenuPilot] Clicked 3", "[InterfaceScript] OnButton received: 3",
                 "[InterfaceScript] StartGame called. Mission: 3", "[MissionManager] SetupMission(3)",
                 "[MenuPilot] Mission 3 started from the menu", "[MissionManager] StartMission()"});
  const std::string state = ReadTestFile(dir.path() / "recorded.json");
  const nlohmann::json json = nlohmann::json::parse(state);
  EXPECT_EQ(json["mission"], 3);
  EXPECT_EQ(json["missionState"], "InProgress");
  // The clicks are the pointer's, recorded as a player's; the run replays
  // through the menu, not straight into the mission.
  const std::string recorded = ReadTestFile(recording);
  EXPECT_EQ(recorded.rfind("replay \"" GORVAK_VERSION "\" seed 2 mission 0\n", 0), 0u) << recorded;
  EXPECT_NE(recorded.find(" mouse-down left\n"), std::string::npos) << recorded;

  const RunResult replayed =
      RunGame(OnProfile(dir.path() / "b", 10,
                        {"--replay", recording.string(), "--state-out", (dir.path() / "replayed.json").string()}),
              dir.path() / "replayed.log");
  ASSERT_EQ(replayed.code, 0) << replayed.stderrText;
  EXPECT_EQ(replayed.stderrText.find("[MenuPilot]"), std::string::npos);
  EXPECT_NE(replayed.stderrText.find("[InterfaceScript] OnButton received: 3"), std::string::npos);
  EXPECT_EQ(ReadTestFile(dir.path() / "replayed.json"), state);
}

TEST(MenuPilotRun, AMissionLockedOnTheProfileEndsTheRunWithTheReason) {
  const TestTempDir dir("menu-pilot-locked");
  const RunResult run = RunGame(OnProfile(dir.path() / "p", 2, {"--from-menu", "--mission", "4", "--frames", "1400"}),
                                dir.path() / "stderr.txt");
  EXPECT_EQ(run.code, 1) << run.stderrText;
  EXPECT_NE(run.stderrText.find("gorvak: --from-menu --mission 4: its button in mission select is locked (missions "
                                "unlocked on this profile: 2)"),
            std::string::npos)
      << run.stderrText;
  EXPECT_EQ(run.stderrText.find("SetupMission"), std::string::npos);
}

}  // namespace
}  // namespace gorvak::test
