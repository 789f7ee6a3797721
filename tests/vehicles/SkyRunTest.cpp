// The aircraft on the built game, as a player meets them. On mission 7 of
// the assets copy SKY (fixture/make-sky.sh) the hero takes his attack
// helicopter up, shoots down the enemy gunship once it hovers, comes down
// and gets out (fixture/sky.txt); and on mission 8 as shipped the air wing
// takes off.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "../main/GameRun.h"
#include "TestTempDir.h"
#include "support/FixtureRun.h"

namespace gorvak::test {
namespace {

TEST(SkyRun, TheHeroShootsDownTheHoveringGunshipFromHisAttackHelicopterAndGetsOutNearTheGround) {
  FixtureRun run("sky-run", "make-sky.sh", "SKY",
                 {"--mission", "7", "--seed", "3", "--input-script", FixtureRun::Fixture("sky.txt")});
  ASSERT_TRUE(run.MakeCopy());

  // In the air: the hero flies, the gunship climbs out and hovers 25 m up.
  const nlohmann::json climbing = run.RunTo(470);
  EXPECT_TRUE(climbing["hero"]["inVehicle"].get<bool>());
  EXPECT_EQ(VehicleRow(climbing, "Apache")["controller"], "User");
  const nlohmann::json gunship = VehicleRow(climbing, "Helicopter");
  ASSERT_TRUE(gunship.is_object()) << climbing.dump(2);
  EXPECT_EQ(gunship["controller"], "AI");
  EXPECT_NEAR(gunship["position"][1].get<float>(), 25.0f, 0.5f);
  EXPECT_GT(VehicleRow(climbing, "Apache")["position"][1].get<float>(), 25.0f);

  const nlohmann::json s = run.RunTo(1800);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(s["targetProgress"], nlohmann::json({{"Helicopter", 1}})) << s.dump(2);
  EXPECT_EQ(s["targetsLeft"], 2);
  EXPECT_EQ(s["score"], 1500);
  EXPECT_EQ(s["missionState"], "InProgress");
  ASSERT_TRUE(s["hero"].is_object());
  EXPECT_FALSE(s["hero"]["inVehicle"].get<bool>()) << "on foot";
  EXPECT_LT(s["hero"]["position"][1].get<float>(), 3.0f);
  EXPECT_TRUE(VehicleRow(s, "Helicopter").is_null()) << "the gunship is a wreck";
  const nlohmann::json apache = VehicleRow(s, "Apache");
  ASSERT_TRUE(apache.is_object()) << "the Apache is still on the list";
  EXPECT_EQ(apache["controller"], "Empty");
  EXPECT_LT(apache["position"][1].get<float>(), 0.5f) << "it dropped the last 2 m";
}

TEST(SkyRun, MissionEightsAirWingTakesOff) {
  TestTempDir dir("air-wing");
  const std::filesystem::path state = dir.path() / "s8.json";
  const RunResult run = RunGame({"--headless", "--profile", (dir.path() / "P").string(), "--mission", "8", "--frames",
                                 "300", "--state-out", state.string()},
                                dir.path() / "run.log");
  ASSERT_EQ(run.code, 0) << run.stderrText;
  EXPECT_EQ(run.stderrText.find("error:"), std::string::npos) << run.stderrText;
  const nlohmann::json s = ReadState(state);
  std::map<std::string, int> flying;
  const std::set<std::string> aircraft = {"Helicopter", "Apache", "Hind", "F22"};
  for (const nlohmann::json& row : s["vehicleList"]) {
    // The mission's tanks and turrets stand by on the ground.
    if (row["controller"] != "AI" || !aircraft.contains(row["key"].get<std::string>())) continue;
    const std::string rowState = row["state"];
    EXPECT_TRUE(rowState == "LIFTOFF" || rowState == "PATROL") << row.dump();
    ++flying[row["key"].get<std::string>()];
  }
  // The units of the industrial south-east and the two jets of the patrol.
  EXPECT_EQ(flying["Helicopter"], 2);
  EXPECT_EQ(flying["Apache"], 1);
  EXPECT_EQ(flying["Hind"], 1);
  EXPECT_EQ(flying["F22"], 2);
}

}  // namespace
}  // namespace gorvak::test
