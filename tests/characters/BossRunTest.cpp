// The boss fight on the built game, as a player meets it: mission 10 of the
// assets copy GODMODE (fixture/make-godmode.sh, the hero invulnerable)
// played by fixture/boss.txt. The hero walks past the activation trigger,
// Zelka wakes and works through her three stages, her guards and heavies
// come from the stage spawners, and eight shots of 150 bring her down: the
// mission is complete, her kill booked and scored, and no boss is left.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../main/GameRun.h"
#include "TestTempDir.h"

namespace gorvak::test {
namespace {

const std::string kFixtures = std::string(GORVAK_TEST_DATA_DIR) + "/fixture";

// The stages the boss was in when it set a state, in the order it came to them.
std::vector<int> StagesOfSetStates(const std::string& log) {
  std::vector<int> stages;
  int stage = 1;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("[BossAIInput] Stage ") != std::string::npos) {
      stage = std::stoi(line.substr(line.find("[BossAIInput] Stage ") + 20));
    }
    if (line.find("[BossAIInput] SetState: ") == std::string::npos) continue;
    if (stages.empty() || stages.back() != stage) stages.push_back(stage);
  }
  return stages;
}

// The lines holding both parts.
int LinesWith(const std::string& log, const std::string& first, const std::string& second) {
  int count = 0;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(first) != std::string::npos && line.find(second) != std::string::npos) ++count;
  }
  return count;
}

TEST(BossRun, ZelkaWakesWorksThroughHerThreeStagesAndFallsEndingTheLastMission) {
  TestTempDir dir("boss-run");
  const std::filesystem::path godMode = dir.path() / "GODMODE";
  const std::string make = "bash '" + kFixtures + "/make-godmode.sh' '" + godMode.string() + "'";
  ASSERT_EQ(std::system(make.c_str()), 0) << make;

  const std::filesystem::path statePath = dir.path() / "s.json";
  const RunResult run = RunGame(
      {"--headless", "--profile", (dir.path() / "P").string(), "--assets", godMode.string(), "--mission", "10",
       "--seed", "7", "--events", kFixtures + "/boss.txt", "--frames", "4200", "--state-out", statePath.string()},
      dir.path() / "run.log");
  ASSERT_EQ(run.code, 0) << run.stderrText;
  const std::string& log = run.stderrText;
  EXPECT_EQ(log.find("error:"), std::string::npos) << log;

  // Woken by the trigger, then through the stages in order.
  const std::size_t woken = log.find("BossTrigger activated: ZelkaActivation");
  ASSERT_NE(woken, std::string::npos) << log;
  EXPECT_EQ(log.find("[BossAIInput] SetState: "), log.find("[BossAIInput] SetState: ", woken))
      << "the boss acted before the trigger woke her";
  EXPECT_EQ(StagesOfSetStates(log), (std::vector<int>{1, 2, 3})) << log;
  // The stage spawners placed her guards and heavies.
  EXPECT_EQ(LinesWith(log, "BossDummies/Stage2/", "placed all its EnemySoldier units"), 2) << log;
  EXPECT_EQ(LinesWith(log, "BossDummies/Stage3/", "placed all its EnemyArmored units"), 1) << log;

  std::ifstream file(statePath);
  const nlohmann::json state = nlohmann::json::parse(file);
  EXPECT_EQ(state["missionState"], "Completed") << state.dump(2);
  // Her guards may fall to her own bursts; she is booked once.
  EXPECT_EQ(state["targetProgress"].value("EnemyZelka", 0), 1) << state["targetProgress"].dump();
  EXPECT_GE(state["score"].get<int>(), 5000);
  EXPECT_TRUE(state["boss"].is_null()) << state["boss"].dump();
}

}  // namespace
}  // namespace gorvak::test
