// The bot playing the built game headless, as `gorvak --headless --mission N
// --bot --seed S` does: it wins the missions on foot (1, 3, 6 and the boss's,
// 10) through the input a player presses, within the mission's time, says what it goes for in a few
// lines, and the run ends with the mission.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "TestTempDir.h"
#include "main/GameRun.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

struct BotPlay {
  int code = -1;
  nlohmann::json state;
  std::string log;
};

BotPlay Play(const TestTempDir& dir, int mission, std::vector<std::string> extra = {}) {
  const fs::path state = dir.path() / "s.json";
  std::vector<std::string> arguments = {"--headless",
                                        "--profile",
                                        (dir.path() / "p").string(),
                                        "--mission",
                                        std::to_string(mission),
                                        "--bot",
                                        "--seed",
                                        "1",
                                        "--state-out",
                                        state.string()};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  const RunResult run = RunGame(arguments, dir.path() / "run.log");
  BotPlay play;
  play.code = run.code;
  play.log = run.stderrText;
  std::ifstream file(state);
  if (file) play.state = nlohmann::json::parse(file);
  return play;
}

int Count(const std::string& text, const std::string& what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

int TargetsCounted(const nlohmann::json& state) {
  int counted = 0;
  for (const auto& [type, count] : state["targetProgress"].items()) {
    if (type.rfind("Enemy", 0) == 0) counted += count.get<int>();
  }
  return counted;
}

// The targets counted, the time and the mission's own limits (SharedData.txt).
void ExpectWon(const BotPlay& play, int amount, int targetTime) {
  EXPECT_EQ(play.code, 0) << play.log;
  ASSERT_TRUE(play.state.is_object()) << play.log;
  EXPECT_EQ(play.state["missionState"], "Completed");
  EXPECT_EQ(play.state["targetAmount"], amount);
  EXPECT_EQ(play.state["targetsLeft"], 0);
  EXPECT_GE(TargetsCounted(play.state), amount);
  EXPECT_LE(play.state["time"].get<int>(), targetTime);
  EXPECT_EQ(play.state["hero"]["dead"], false);
  EXPECT_EQ(Count(play.log, "[PlayerBot] Life lost"), 0);
}

TEST(BotMissionRun, MissionOneIsWonThroughThePlayersInput) {
  const TestTempDir dir("bot-mission-1");
  const fs::path recording = dir.path() / "bot.replay";
  const BotPlay play = Play(dir, 1, {"--record", recording.string()});
  ExpectWon(play, 10, 180000);
  EXPECT_EQ(play.state["targetProgress"]["EnemySuit"], 10);
  // It says what it goes for, a line a choice, not a line a frame.
  const int targets = Count(play.log, "[PlayerBot] Target: ");
  EXPECT_GE(targets, 10) << "one line per figure it chose";
  EXPECT_LE(targets, 60) << play.log;
  EXPECT_EQ(Count(play.log, "[PlayerBot] Mission Completed: 10 of 10 targets"), 1) << play.log;
  // Everything it did went through the named input a player presses.
  const std::string steps = ReadTestFile(recording);
  for (const char* step :
       {"button-down \"Fire1\"", "axis \"Horizontal\"", "axis \"Vertical\"", "axis \"Mouse X\"", "axis \"Mouse Y\""}) {
    EXPECT_NE(steps.find(step), std::string::npos) << step;
  }
}

TEST(BotMissionRun, MissionThreeIsWonAgainstSwatsAndSoldiers) {
  const TestTempDir dir("bot-mission-3");
  ExpectWon(Play(dir, 3), 20, 240000);
}

TEST(BotMissionRun, MissionSixIsWonAgainstSwatsAndArmour) {
  const TestTempDir dir("bot-mission-6");
  ExpectWon(Play(dir, 6), 30, 300000);
}

TEST(BotMissionRun, TheBossZelkaFallsToTheHeroOnFoot) {
  const TestTempDir dir("bot-mission-10");
  const BotPlay play = Play(dir, 10);
  EXPECT_EQ(play.code, 0) << play.log;
  ASSERT_TRUE(play.state.is_object()) << play.log;
  EXPECT_EQ(play.state["missionState"], "Completed");
  EXPECT_EQ(play.state["targetProgress"]["EnemyZelka"], 1);
  EXPECT_LE(play.state["time"].get<int>(), 420000);
}

TEST(BotMissionRun, SecondsRunningOutEndTheRunUnwon) {
  const TestTempDir dir("bot-seconds");
  const BotPlay play = Play(dir, 1, {"--seconds", "3"});
  EXPECT_EQ(play.code, 3) << play.log;
  ASSERT_TRUE(play.state.is_object()) << play.log;
  EXPECT_EQ(play.state["missionState"], "InProgress");
}

TEST(BotMissionRun, AFailedMissionEndsTheRunAtOnceWithThree) {
  const TestTempDir dir("bot-failed");
  const fs::path events = dir.path() / "fail.txt";
  std::ofstream(events) << "30 fail\n";
  const BotPlay play = Play(dir, 1, {"--events", events.string(), "--seconds", "60"});
  EXPECT_EQ(play.code, 3) << play.log;
  ASSERT_TRUE(play.state.is_object()) << play.log;
  EXPECT_EQ(play.state["missionState"], "Failed");
  EXPECT_LT(play.state["frames"].get<int>(), 120) << "the run ends with the mission, not with its seconds";
}

}  // namespace
}  // namespace gorvak::test
