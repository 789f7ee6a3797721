// The bot against the missions of vehicles, playing the built game headless
// as `gorvak --headless --mission N --bot --seed 1` does: it flies the
// gunship the mission offers against helicopters, and shoots traffic on
// foot, within the mission's time.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestTempDir.h"
#include "main/GameRun.h"
#include "missions/TargetGroups.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

struct VehiclePlay {
  int code = -1;
  nlohmann::json state;
  std::string log;
};

VehiclePlay PlayMission(const TestTempDir& dir, int mission) {
  const fs::path state = dir.path() / "s.json";
  const std::vector<std::string> arguments = {"--headless",
                                              "--profile",
                                              (dir.path() / "p").string(),
                                              "--mission",
                                              std::to_string(mission),
                                              "--bot",
                                              "--seed",
                                              "1",
                                              "--state-out",
                                              state.string()};
  const RunResult run = RunGame(arguments, dir.path() / "run.log");
  VehiclePlay play;
  play.code = run.code;
  play.log = run.stderrText;
  std::ifstream file(state);
  if (file) play.state = nlohmann::json::parse(file);
  return play;
}

// The destroyed things the mission's target counts, by the game's own groups.
int Counted(const nlohmann::json& state, const std::string& target) {
  const std::vector<std::string>* members = TargetGroups::Members(target);
  int counted = 0;
  for (const auto& [type, count] : state["targetProgress"].items()) {
    const bool counts = members ? std::find(members->begin(), members->end(), type) != members->end() : type == target;
    if (counts) counted += count.get<int>();
  }
  return counted;
}

void ExpectWon(const VehiclePlay& play, const std::string& target, int amount, int targetTime) {
  EXPECT_EQ(play.code, 0) << play.log;
  ASSERT_TRUE(play.state.is_object()) << play.log;
  EXPECT_EQ(play.state["missionState"], "Completed");
  EXPECT_EQ(play.state["targetAmount"], amount);
  EXPECT_EQ(play.state["targetsLeft"], 0);
  EXPECT_GE(Counted(play.state, target), amount);
  EXPECT_LE(play.state["time"].get<int>(), targetTime);
}

// Mission 7 (SharedData "Missions": 3 helicopters in 330 s): the bot walks to
// the gunship beside the start, gets in with "Use" and shoots the three down
// from the air; the gunship, not the hero, took what hit them.
TEST(BotVehicleRun, MissionSevensHelicoptersFallToTheGunshipTheBotFlies) {
  const TestTempDir dir("bot-vehicle-run-7");
  const VehiclePlay play = PlayMission(dir, 7);
  ExpectWon(play, "Helicopter", 3, 330000);
  EXPECT_NE(play.log.find("[PlayerBot] Target: ride Apache"), std::string::npos) << play.log;
  ASSERT_TRUE(play.state["hero"].is_object());
  EXPECT_EQ(play.state["hero"]["vehicle"], "Apache");
  EXPECT_EQ(play.state["hero"]["health"], 100.0);
}

// Mission 2 (8 of the traffic in 210 s): parked cars shot on foot, from
// clear of their blasts.
TEST(BotVehicleRun, MissionTwosTrafficIsShotOnFoot) {
  const TestTempDir dir("bot-vehicle-run-2");
  const VehiclePlay play = PlayMission(dir, 2);
  ExpectWon(play, "Traffic", 8, 210000);
  ASSERT_TRUE(play.state["hero"].is_object());
  EXPECT_TRUE(play.state["hero"]["vehicle"].is_null());
}

}  // namespace
}  // namespace gorvak::test
