// The jet on the built game, as a player flies it: on mission 1 of the
// assets copy JET (fixture/make-jet.sh) the hero boosts the car park's jet
// down the road, pulls up over the roofs, bombs the army truck parked ahead
// and gets out at 60 m (fixture/jet.txt).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../main/GameRun.h"
#include "TestTempDir.h"
#include "support/FixtureRun.h"

namespace gorvak::test {
namespace {

TEST(JetRun, TheHeroBombsTheParkedTruckFromTheJetAndLeavesItToFall) {
  FixtureRun run("jet-run", "make-jet.sh", "JET",
                 {"--mission", "1", "--seed", "3", "--input-script", FixtureRun::Fixture("jet.txt")});
  ASSERT_TRUE(run.MakeCopy());

  // Over the roofs, the bomb away and the truck still standing.
  const nlohmann::json climbing = run.RunTo(120);
  EXPECT_TRUE(climbing["hero"]["inVehicle"].get<bool>());
  EXPECT_EQ(VehicleRow(climbing, "F22")["controller"], "User");
  EXPECT_GT(VehicleRow(climbing, "F22")["position"][1].get<float>(), 18.0f) << "above the houses by the road";
  EXPECT_TRUE(VehicleRow(climbing, "ArmyTruck").is_object());

  // Out at 60 m.
  const nlohmann::json out = run.RunTo(191);
  EXPECT_FALSE(out["hero"]["inVehicle"].get<bool>());
  const nlohmann::json jet = VehicleRow(out, "F22");
  EXPECT_EQ(jet["controller"], "Empty");
  EXPECT_NEAR(jet["position"][1].get<float>(), 60.0f, 3.0f);

  const nlohmann::json s = run.RunTo(900);
  ASSERT_FALSE(HasFatalFailure());
  // The truck, and whatever of the street the blast broke beside it.
  EXPECT_EQ(s["targetProgress"].value("ArmyTruck", 0), 1) << s["targetProgress"].dump();
  EXPECT_GE(s["score"].get<int>(), 700);
  EXPECT_TRUE(VehicleRow(s, "ArmyTruck").is_null()) << "the truck is a wreck";
  EXPECT_LT(VehicleRow(s, "F22")["position"][1].get<float>(), 5.0f) << "the jet came down";
  EXPECT_FALSE(s["hero"]["dead"].get<bool>());
  EXPECT_EQ(s["missionState"], "InProgress");
}

}  // namespace
}  // namespace gorvak::test
