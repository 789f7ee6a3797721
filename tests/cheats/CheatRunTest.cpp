// The developer cheats on the built game, as a developer uses them: the code
// typed on the menu, then the menu keys and, in mission 1, the mission keys.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../main/GameRun.h"
#include "TestTempDir.h"

namespace gorvak::test {
namespace {

const std::string kScripts = std::string(GORVAK_TEST_DATA_DIR) + "/scripts";

struct CheatRun {
  nlohmann::json state;
  std::string log;
};

CheatRun Play(const TestTempDir& dir, const std::string& script, int frames) {
  const std::filesystem::path state = dir.path() / (script + ".json");
  const RunResult run = RunGame({"--headless", "--profile", (dir.path() / "P").string(), "--frames",
                                 std::to_string(frames), "--input-script", kScripts + "/" + script + ".txt",
                                 "--state-out", state.string()},
                                dir.path() / (script + ".log"));
  EXPECT_EQ(run.code, 0) << run.stderrText;
  EXPECT_EQ(run.stderrText.find("error:"), std::string::npos) << run.stderrText;
  std::ifstream file(state);
  return CheatRun{nlohmann::json::parse(file), run.stderrText};
}

TEST(CheatRun, TheCodeOnTheMenuThenCashMissionsInvulnerabilityAGoldScoreAndTheWin) {
  TestTempDir dir("cheat-run");
  const CheatRun run = Play(dir, "cheats", 3000);
  for (const char* line : {"[CheatManager] Cheats ENABLED!", "[Cheats] C - Give 100000 cash",
                           "[Cheats] U - Unlock 30 missions", "[CheatManager] G - Godmode toggle",
                           "[CheatManager] K - Killed it! Victory!"}) {
    EXPECT_NE(run.log.find(line), std::string::npos) << line;
  }
  const nlohmann::json& s = run.state;
  EXPECT_GE(s["cash"].get<int>(), 100000);
  EXPECT_EQ(s["unlockedMissions"], 30);
  EXPECT_EQ(s["cheats"], nlohmann::json({{"enabled", true}, {"godMode", true}}));
  ASSERT_EQ(s["pickups"].size(), 1u) << s["pickups"].dump();
  EXPECT_EQ(s["pickups"][0]["type"], "Gold");
  EXPECT_EQ(s["score"], 10000) << "the cheat's score is booked once";
  EXPECT_EQ(s["missionState"], "Completed");
  // Won from within bullet time: it ended first, so nothing of it is left.
  EXPECT_EQ(s["timeScale"], 1);
  EXPECT_EQ(s["fixedDeltaTime"], 0.02);
}

TEST(CheatRun, InAMissionTheMenuKeysGiveNothingTheClockStopsAtZeroAndLLoses) {
  TestTempDir dir("cheat-lose");
  const CheatRun run = Play(dir, "cheats-lose", 1420);
  for (const char* line : {"[CheatManager] R - Double rate of fire", "[CheatManager] O - Oh my! Where is the Gorvak?",
                           "[CheatManager] L - Lose mission"}) {
    EXPECT_NE(run.log.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(run.log.find("[Cheats] C - Give 100000 cash"), std::string::npos);
  const nlohmann::json& s = run.state;
  EXPECT_EQ(s["cash"], 0);
  // "Keypad /" at frame 1310 took the clock to 0; it ran on for the 90 frames after.
  EXPECT_EQ(s["time"], 1500);
  ASSERT_EQ(s["pickups"].size(), 1u) << s["pickups"].dump();
  EXPECT_EQ(s["pickups"][0]["type"], "HealthBig");
  EXPECT_EQ(s["missionState"], "Failed");
}

}  // namespace
}  // namespace gorvak
