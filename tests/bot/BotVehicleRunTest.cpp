// The bot against the missions of vehicles, playing the built game headless
// as `gorvak --headless --mission N --bot --seed 1` does: it flies the
// gunship the mission offers against helicopters, and shoots traffic on
// foot, within the mission's time.

#include <gtest/gtest.h>

#include <string>

#include "BotPlay.h"

namespace gorvak::test {
namespace {

// Mission 7 (SharedData "Missions": 3 helicopters in 330 s): the bot walks to
// the gunship beside the start, gets in with "Use" and shoots the three down
// from the air; the gunship, not the hero, took what hit them.
TEST(BotVehicleRun, MissionSevensHelicoptersFallToTheGunshipTheBotFlies) {
  const TestTempDir dir("bot-vehicle-run-7");
  const BotPlay play = PlayBot(dir, 7);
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
  const BotPlay play = PlayBot(dir, 2);
  ExpectWon(play, "Traffic", 8, 210000);
  ASSERT_TRUE(play.state["hero"].is_object());
  EXPECT_TRUE(play.state["hero"]["vehicle"].is_null());
}

// The other vehicle missions with seed 1, each within its amount and time
// (SharedData "Missions"): the turrets and tanks of mission 4's units taken
// on foot, mission 5's tanks from the heavy tank, mission 9's traffic.
struct VehicleMission {
  int mission;
  const char* target;
  int amount;
  int targetTime;
};

class BotVehicleMissionRun : public ::testing::TestWithParam<VehicleMission> {};

TEST_P(BotVehicleMissionRun, IsWonWithinItsTime) {
  const VehicleMission& m = GetParam();
  const TestTempDir dir("bot-vehicle-mission-" + std::to_string(m.mission));
  ExpectWon(PlayBot(dir, m.mission), m.target, m.amount, m.targetTime);
}

INSTANTIATE_TEST_SUITE_P(Missions, BotVehicleMissionRun,
                         ::testing::Values(VehicleMission{4, "Unit", 6, 270000}, VehicleMission{5, "Tank", 4, 300000},
                                           VehicleMission{9, "Traffic", 15, 360000}),
                         [](const ::testing::TestParamInfo<VehicleMission>& info) {
                           return "Mission" + std::to_string(info.param.mission);
                         });

}  // namespace
}  // namespace gorvak::test
