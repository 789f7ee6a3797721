// The armour on the built game, as a player meets it: mission 5 of the
// assets copy ARMOUR (fixture/make-armour.sh) played by the script
// fixture/armour.txt. The hero takes the heavy tank in front of him, shells
// the enemy tank beyond it to a wreck and gets out on top of the turret.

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

// The armour of the list (the level's player cars are there too).
nlohmann::json Armour(const nlohmann::json& aVehicles) {
  nlohmann::json armour = nlohmann::json::array();
  for (const auto& vehicle : aVehicles) {
    if (vehicle["key"] == "Tank" || vehicle["key"] == "MammothTank") armour.push_back(vehicle);
  }
  return armour;
}

TEST(ArmourRun, TheHeroTakesTheHeavyTankWrecksTheEnemyTankAndStandsOnHisTurret) {
  FixtureRun run("armour-run", "make-armour.sh", "ARMOUR",
                 {"--mission", "5", "--seed", "2", "--input-script", FixtureRun::Fixture("armour.txt")});
  ASSERT_TRUE(run.MakeCopy());

  // In the heavy tank, with the enemy tank aiming at him.
  const nlohmann::json inside = run.RunTo(120);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(inside["hero"]["inVehicle"].get<bool>()) << inside["hero"].dump();
  ASSERT_EQ(Armour(inside["vehicleList"]).size(), 2u) << inside["vehicleList"].dump(2);
  for (const auto& vehicle : Armour(inside["vehicleList"])) {
    if (vehicle["key"] == "Tank") {
      EXPECT_EQ(vehicle["controller"], "AI");
      EXPECT_TRUE(vehicle["state"] == "AIM" || vehicle["state"] == "FIRE") << vehicle.dump();
    } else {
      EXPECT_EQ(vehicle["key"], "MammothTank");
      EXPECT_EQ(vehicle["controller"], "User");
    }
  }

  const nlohmann::json s = run.RunTo(1200);
  ASSERT_FALSE(HasFatalFailure());
  // The enemy tank is the one target taken: 1000 points, three tanks to go.
  EXPECT_EQ(s["targetProgress"], nlohmann::json({{"Tank", 1}})) << s.dump(2);
  EXPECT_EQ(s["targetsLeft"], 3);
  EXPECT_EQ(s["score"], 1000);
  EXPECT_EQ(s["missionState"], "InProgress");
  // He is out, standing on the heavy tank's turret.
  const nlohmann::json& hero = s["hero"];
  EXPECT_FALSE(hero["inVehicle"].get<bool>());
  EXPECT_FALSE(hero["dead"].get<bool>());
  EXPECT_GE(hero["position"][1].get<float>(), 2.5f) << hero.dump();
  // His tank took the enemy's shells (a tenth of them, while he drove) and lives.
  const nlohmann::json armourLeft = Armour(s["vehicleList"]);
  ASSERT_EQ(armourLeft.size(), 1u) << s["vehicleList"].dump(2);
  const nlohmann::json& heavy = armourLeft[0];
  EXPECT_EQ(heavy["key"], "MammothTank");
  EXPECT_EQ(heavy["controller"], "Empty");
  EXPECT_LT(heavy["health"].get<float>(), 480.0f);
  EXPECT_GT(heavy["health"].get<float>(), 0.0f);
  // The hero stands within the heavy tank's turret, over its centre.
  EXPECT_LT(std::abs(hero["position"][0].get<float>() - heavy["position"][0].get<float>()), 2.0f);
  EXPECT_LT(std::abs(hero["position"][2].get<float>() - heavy["position"][2].get<float>()), 2.0f);
  EXPECT_EQ(s["projectiles"], 0) << "every shell has ended";
}

}  // namespace
}  // namespace gorvak::test
