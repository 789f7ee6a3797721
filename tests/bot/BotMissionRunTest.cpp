// The bot playing the built game headless, as `gorvak --headless --mission N
// --bot --seed S` does: it wins the missions on foot (1, 3, 6 and the boss's,
// 10) through the input a player presses, within the mission's time, says what it goes for in a few
// lines, and the run ends with the mission.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "BotPlay.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

int Count(const std::string& text, const std::string& what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// Won on foot: the enemies counted, within the mission's time, and the
// hero never fell.
void ExpectWonOnFoot(const BotPlay& play, int amount, int targetTime) {
  ExpectWon(play, "Enemy", amount, targetTime);
  EXPECT_EQ(play.state["hero"]["dead"], false);
  EXPECT_EQ(Count(play.log, "[PlayerBot] Life lost"), 0);
}

TEST(BotMissionRun, MissionOneIsWonThroughThePlayersInput) {
  const TestTempDir dir("bot-mission-1");
  const fs::path recording = dir.path() / "bot.replay";
  const BotPlay play = PlayBot(dir, 1, {"--record", recording.string()});
  ExpectWonOnFoot(play, 10, 180000);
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
  ExpectWonOnFoot(PlayBot(dir, 3), 20, 240000);
}

TEST(BotMissionRun, MissionSixIsWonAgainstSwatsAndArmour) {
  const TestTempDir dir("bot-mission-6");
  ExpectWonOnFoot(PlayBot(dir, 6), 30, 300000);
}

TEST(BotMissionRun, TheBossZelkaFallsToTheHeroOnFoot) {
  const TestTempDir dir("bot-mission-10");
  const BotPlay play = PlayBot(dir, 10);
  EXPECT_EQ(play.code, 0) << play.log;
  ASSERT_TRUE(play.state.is_object()) << play.log;
  EXPECT_EQ(play.state["missionState"], "Completed");
  EXPECT_EQ(play.state["targetProgress"]["EnemyZelka"], 1);
  EXPECT_LE(play.state["time"].get<int>(), 420000);
}

TEST(BotMissionRun, SecondsRunningOutEndTheRunUnwon) {
  const TestTempDir dir("bot-seconds");
  const BotPlay play = PlayBot(dir, 1, {"--seconds", "3"});
  EXPECT_EQ(play.code, 3) << play.log;
  ASSERT_TRUE(play.state.is_object()) << play.log;
  EXPECT_EQ(play.state["missionState"], "InProgress");
}

TEST(BotMissionRun, AFailedMissionEndsTheRunAtOnceWithThree) {
  const TestTempDir dir("bot-failed");
  const fs::path events = dir.path() / "fail.txt";
  std::ofstream(events) << "30 fail\n";
  const BotPlay play = PlayBot(dir, 1, {"--events", events.string(), "--seconds", "60"});
  EXPECT_EQ(play.code, 3) << play.log;
  ASSERT_TRUE(play.state.is_object()) << play.log;
  EXPECT_EQ(play.state["missionState"], "Failed");
  EXPECT_LT(play.state["frames"].get<int>(), 120) << "the run ends with the mission, not with its seconds";
}

}  // namespace
}  // namespace gorvak::test
