// The AI of the tanks, the heavy tank and the turrets: when each starts and
// stops aiming, the order and spacing of its shots, its cooldown, and what
// it fires at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ArmourFixture.h"
#include "vehicles/MammothTank.h"
#include "vehicles/MammothTankAIController.h"
#include "vehicles/Tank.h"
#include "vehicles/TankAIController.h"
#include "vehicles/Turret.h"
#include "vehicles/TurretAIController.h"
#include "weapons/Shell.h"

namespace gorvak::test {
namespace {

using CONTROLLER = VehicleManager::CONTROLLER;

class ArmourAI : public ArmourFixture {
 protected:
  // The state names of the frames, one a frame.
  template <class Controller>
  std::vector<std::string> States(const Controller& anAI, int aFrames) {
    std::vector<std::string> states;
    for (int i = 0; i < aFrames; ++i) {
      Run(1);
      states.push_back(anAI.StateName());
    }
    return states;
  }
  // The number of the flash anchor nearest to where the newest projectile
  // started (1 and 2 the guns, 3 and 4 the heavy tank's tubes).
  static int NearestAnchor(const glm::vec3& aStart, const std::vector<Handle<GameObject>>& anchors) {
    int best = 0;
    float nearest = 1e9f;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
      const float d = glm::distance(aStart, anchors[i]->transform().position());
      if (d < nearest) {
        nearest = d;
        best = static_cast<int>(i) + 1;
      }
    }
    return best;
  }
  // Runs a frame and, when a shot left in it, the anchor it left from.
  int StepShot(const std::vector<Handle<GameObject>>& anchors) {
    const int before = Shots();
    std::vector<GameObject*> was = Flying();
    Run(1);
    if (Shots() == before) return 0;
    for (GameObject* now : Flying()) {
      if (std::find(was.begin(), was.end(), now) == was.end())
        return NearestAnchor(now->transform().position(), anchors);
    }
    return -1;  // it landed within the frame
  }
};

// The tank's ranges: aiming from 70 m in, and never closer than 8, where it
// drops back to waiting every frame it tries.
struct RangeCase {
  float distance;
  bool aims;   // it reaches AIM
  bool flips;  // it turns between AIM and IDLE frame by frame
};
const RangeCase kTankRanges[] = {{7.0f, true, true}, {8.0f, true, false}, {70.0f, true, false}, {71.0f, false, false}};

TEST_F(ArmourAI, TheTankAimsWithinSeventyAndFlipsInsideEight) {
  for (const RangeCase& c : kTankRanges) {
    SCOPED_TRACE(c.distance);
    const glm::vec3 at(100.0f * c.distance, 0.5f, 0.0f);
    Vehicle* tank = Armour("Tank", CONTROLLER::AI, at);
    ASSERT_NE(tank, nullptr);
    tank->rigidBody->SetIsKinematic(true);  // the distance stays exact
    Hero(at + glm::vec3(0.0f, 0.0f, c.distance));
    auto* ai = dynamic_cast<TankAIController*>(tank->controller.get());
    ASSERT_NE(ai, nullptr);
    Run(2);
    const std::vector<std::string> states = States(*ai, 8);
    int aiming = 0;
    int flips = 0;
    for (std::size_t i = 0; i < states.size(); ++i) {
      aiming += states[i] == "AIM";
      if (i > 0 && states[i] != states[i - 1]) ++flips;
    }
    EXPECT_EQ(aiming > 0, c.aims) << ::testing::PrintToString(states);
    EXPECT_EQ(flips >= 6, c.flips) << ::testing::PrintToString(states);
    if (c.aims && !c.flips) {
      EXPECT_EQ(aiming, 8) << ::testing::PrintToString(states);
    }
    VehicleManager::Get().RemoveVehicle(&tank->gameObject());
    Run(1);
  }
}

// A salvo of five at least rof apart, a first drive forwards for 5 s, the
// next backwards for 10 s; each turns back to waiting.
TEST_F(ArmourAI, TheTankFiresFiveThenDrivesOffForwardsThenBackwards) {
  WithValue("TankSettings", "Tank", "rof", "2.0");
  Vehicle* tank = Armour("Tank", CONTROLLER::AI, glm::vec3(0.0f, 0.5f, 0.0f));
  ASSERT_NE(tank, nullptr);
  // Beside the road it drives along, so the drives keep it in range.
  Hero(glm::vec3(30.0f, 0.0f, 0.0f));
  auto* ai = dynamic_cast<TankAIController*>(tank->controller.get());
  ASSERT_NE(ai, nullptr);
  std::vector<int> shotFrames;
  int frame = 0;
  const auto step = [&] {
    const int before = Shots();
    Run(1);
    ++frame;
    if (Shots() > before) shotFrames.push_back(frame);
  };
  while (ai->state != TankAIController::State::COOLDOWN && frame < 1200) step();
  ASSERT_EQ(shotFrames.size(), 5u);
  for (std::size_t i = 1; i < shotFrames.size(); ++i) EXPECT_GE(shotFrames[i] - shotFrames[i - 1], 119);
  const float startZ = tank->transform().position().z;
  int cooling = 0;
  while (ai->state == TankAIController::State::COOLDOWN && frame < 2400) {
    step();
    ++cooling;
  }
  EXPECT_NEAR(cooling, 300, 2) << "the first drive lasts 5 s";
  EXPECT_GT(tank->transform().position().z - startZ, 20.0f) << "forwards";
  EXPECT_EQ(ai->driveDirection, -1);
  EXPECT_FLOAT_EQ(ai->driveTimer, 10.0f);
  EXPECT_EQ(ai->cooldown, 5);
  while (ai->state != TankAIController::State::COOLDOWN && frame < 3600) step();
  EXPECT_EQ(shotFrames.size(), 10u);
  const float secondStart = tank->transform().position().z;
  cooling = 0;
  while (ai->state == TankAIController::State::COOLDOWN && frame < 5000) {
    step();
    ++cooling;
  }
  EXPECT_NEAR(cooling, 600, 2) << "later drives last 10 s";
  EXPECT_LT(tank->transform().position().z - secondStart, -20.0f) << "backwards";
}

// The heavy tank's first salvo: guns 2, 1, 2, 1, 2, then tubes 3, 4, 3, 4,
// 3, 4, then the cooldown; the next salvo starts on gun 1 with six shots.
TEST_F(ArmourAI, TheHeavyTanksSalvoTakesItsMuzzlesInTurn) {
  Vehicle* vehicle = Armour("MammothTank", CONTROLLER::AI, glm::vec3(0.0f, 0.5f, 0.0f));
  ASSERT_NE(vehicle, nullptr);
  auto* heavy = dynamic_cast<MammothTank*>(vehicle);
  ASSERT_NE(heavy, nullptr);
  Hero(glm::vec3(0.0f, 0.0f, 40.0f));
  auto* ai = dynamic_cast<MammothTankAIController*>(vehicle->controller.get());
  ASSERT_NE(ai, nullptr);
  const std::vector<Handle<GameObject>> anchors(std::begin(heavy->mammothTankData->muzzlePoints),
                                                std::end(heavy->mammothTankData->muzzlePoints));
  std::string first;
  for (int frame = 0; frame < 1500 && ai->state != MammothTankAIController::State::COOLDOWN; ++frame) {
    if (const int anchor = StepShot(anchors)) first += std::to_string(anchor);
  }
  EXPECT_EQ(first, "21212343434");
  EXPECT_EQ(ai->cooldown, 0);
  std::string second;
  for (int frame = 0; frame < 2400 && second.size() < 12; ++frame) {
    if (const int anchor = StepShot(anchors)) second += std::to_string(anchor);
  }
  EXPECT_EQ(second, "121212343434");
}

TEST_F(ArmourAI, TheHeavyTankStopsAimingAtAHeroWithinFifteen) {
  Vehicle* vehicle = Armour("MammothTank", CONTROLLER::AI, glm::vec3(0.0f, 0.5f, 0.0f));
  ASSERT_NE(vehicle, nullptr);
  vehicle->rigidBody->SetIsKinematic(true);
  ArmourHero* hero = Hero(glm::vec3(0.0f, 0.5f, 30.0f));
  auto* ai = dynamic_cast<MammothTankAIController*>(vehicle->controller.get());
  ASSERT_NE(ai, nullptr);
  Run(5);
  EXPECT_EQ(ai->StateName(), "AIM");
  hero->transform().SetPosition(glm::vec3(0.0f, 0.5f, 14.0f));
  Run(1);
  EXPECT_EQ(ai->StateName(), "IDLE");
  const int shots = Shots();
  Run(120);
  EXPECT_EQ(Shots(), shots) << "it never fires inside 15";
}

// The AI's grenades are shells lobbed at the vehicle the hero drives: each
// comes down within 12 m of it, and every pool has all its copies back.
TEST_F(ArmourAI, TheHeavyTanksGrenadesLandNearTheHerosVehicleAndLeaveThePoolsAsTheyWere) {
  // The hero's tank outlasts the salvo's shells.
  WithValue("Vehicles", "Tank", "health", "100000.0");
  Vehicle* heavy = Armour("MammothTank", CONTROLLER::AI, glm::vec3(0.0f, 0.5f, 0.0f));
  Vehicle* ride = Armour("Tank", CONTROLLER::Empty, glm::vec3(10.0f, 0.5f, 45.0f));
  ASSERT_NE(heavy, nullptr);
  ASSERT_NE(ride, nullptr);
  ArmourHero* hero = Hero(glm::vec3(10.0f, 0.5f, 45.0f));
  hero->driving = &ride->gameObject();
  std::map<std::string, std::size_t> inUse;
  for (const auto& [name, pool] : PoolManager::Get().availablePools) inUse[name] = pool->inUseObjects.size();
  std::map<const GameObject*, glm::vec3> lastSeen;
  std::vector<glm::vec3> landings;
  auto* ai = dynamic_cast<MammothTankAIController*>(heavy->controller.get());
  ASSERT_NE(ai, nullptr);
  for (int frame = 0; frame < 1800 && landings.size() < 6; ++frame) {
    Run(1);
    std::map<const GameObject*, glm::vec3> now;
    for (GameObject* flying : Flying()) {
      if (flying->GetComponent<Shell>()) now[flying] = flying->transform().position();
    }
    for (const auto& [shell, at] : lastSeen) {
      if (!now.contains(shell)) landings.push_back(at);
    }
    lastSeen = now;
  }
  ASSERT_EQ(landings.size(), 6u) << "the six grenades of the first salvo";
  for (const glm::vec3& at : landings) {
    const glm::vec3 target = ride->transform().position();
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(target.x, target.z)), 12.0f);
  }
  // The hero walks off out of its range, and every blast and trail runs out.
  hero->driving = nullptr;
  hero->transform().SetPosition(glm::vec3(0.0f, 0.5f, 2000.0f));
  Run(400);
  for (const auto& [name, pool] : PoolManager::Get().availablePools) {
    EXPECT_EQ(pool->inUseObjects.size(), inUse[name]) << name;
  }
}

// A burst is pairs of shots, then the head rests and swings back to face
// world +z.
struct BurstCase {
  const char* key;
  int shots;
  int restFrames;
};
const BurstCase kBursts[] = {{"Turret", 6, 60}, {"MissileTurret", 8, 120}};

TEST_F(ArmourAI, ATurretsBurstIsItsPairsThenItRestsFacingNorth) {
  for (const BurstCase& c : kBursts) {
    SCOPED_TRACE(c.key);
    const glm::vec3 at(400.0f * (c.shots - 5), 0.0f, 0.0f);
    Vehicle* vehicle = Armour(c.key, CONTROLLER::AI, at);
    ASSERT_NE(vehicle, nullptr);
    auto* turret = dynamic_cast<Turret*>(vehicle);
    ASSERT_NE(turret, nullptr);
    Hero(at + glm::vec3(25.0f, 0.0f, 25.0f));
    auto* ai = dynamic_cast<TurretAIController*>(vehicle->controller.get());
    ASSERT_NE(ai, nullptr);
    const int before = Shots();
    for (int frame = 0; frame < 1200 && ai->state != TurretAIController::State::COOLDOWN; ++frame) Run(1);
    EXPECT_EQ(Shots() - before, c.shots);
    const Transform& head = turret->turretData->turret->transform();
    const float headingBefore = glm::dot(head.forward(), glm::vec3(0.0f, 0.0f, 1.0f));
    int resting = 0;
    while (ai->state == TurretAIController::State::COOLDOWN && resting < 600) {
      Run(1);
      ++resting;
    }
    EXPECT_NEAR(resting, c.restFrames, 2);
    EXPECT_GT(glm::dot(head.forward(), glm::vec3(0.0f, 0.0f, 1.0f)), headingBefore) << "it swung towards +z";
    EXPECT_EQ(Shots() - before, c.shots) << "nothing fired while resting";
    VehicleManager::Get().RemoveVehicle(&vehicle->gameObject());
    Run(1);
  }
}

TEST_F(ArmourAI, ATurretOnTargetWaitsInAimUntilItsReloadRunsOut) {
  WithValue("TurretSettings", "Turret", "rof", "3.0");
  Vehicle* vehicle = Armour("Turret", CONTROLLER::AI, glm::vec3(0.0f, 0.0f, 0.0f));
  ASSERT_NE(vehicle, nullptr);
  Hero(glm::vec3(0.0f, 0.0f, 30.0f));  // straight ahead: on target at once
  auto* ai = dynamic_cast<TurretAIController*>(vehicle->controller.get());
  ASSERT_NE(ai, nullptr);
  Run(120);
  EXPECT_EQ(ai->StateName(), "AIM");
  EXPECT_EQ(Shots(), 0);
  EXPECT_TRUE(RunUntil([&] { return Shots() > 0; }, 90)) << "it fires once 3 s have passed";
}

}  // namespace
}  // namespace gorvak::test
