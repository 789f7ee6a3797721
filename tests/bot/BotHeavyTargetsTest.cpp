#include "bot/BotHeavyTargets.h"

#include <vector>

#include <gtest/gtest.h>

namespace gorvak {
namespace {

struct CountCase {
  const char* target;
  const char* key;
  bool counts;
};

const CountCase kCountCases[] = {
    {"Traffic", "TrafficBus", true}, {"Traffic", "SwatVan", false},      {"Unit", "SwatVan", true},
    {"Unit", "Turret", true},        {"Unit", "TrafficTaxi", false},     {"Tank", "Tank", true},
    {"Tank", "MammothTank", false},  {"Helicopter", "Helicopter", true}, {"Helicopter", "Apache", false},
    {"Helicopter", "Hind", false},   {"Enemy", "Tank", false},
};

TEST(BotHeavyTargets, CountsWhatTheMissionCounts) {
  for (const CountCase& c : kCountCases) {
    EXPECT_EQ(BotHeavyTargets::Counts(c.target, c.key), c.counts) << c.target << " " << c.key;
  }
}

TEST(BotHeavyTargets, ArmedKindsAreFoughtFromFurtherThanParkedCars) {
  const float car = BotHeavyTargets::StandOff("TrafficSedan");
  for (const char* armed : {"Turret", "MissileTurret", "Tank", "MammothTank", "Helicopter"}) {
    EXPECT_GT(BotHeavyTargets::StandOff(armed), car) << armed;
  }
  EXPECT_TRUE(BotHeavyTargets::Flies("Helicopter"));
  EXPECT_FALSE(BotHeavyTargets::Flies("Tank"));
}

SightedVehicle Sighted(const char* key, const glm::vec3& at, bool manned, bool wrecked, bool ridden) {
  SightedVehicle seen;
  seen.key = key;
  seen.position = at;
  seen.manned = manned;
  seen.wrecked = wrecked;
  seen.ridden = ridden;
  return seen;
}

TEST(BotHeavyTargets, ChoosesTheBestEmptyRideInReach) {
  const std::vector<SightedVehicle> vehicles = {
      Sighted("Helicopter", {5, 0, 0}, true, false, false),    // an enemy gunship: not a ride
      Sighted("Helicopter", {20, 0, 0}, false, false, false),  // an empty one
      Sighted("Apache", {30, 0, 0}, false, false, false),      // the better kind, a little further
      Sighted("Apache", {8, 0, 0}, false, true, false),        // a wreck
      Sighted("TrafficTaxi", {2, 0, 0}, false, false, false),
  };
  EXPECT_EQ(BotHeavyTargets::ChooseRide("Helicopter", vehicles, glm::vec3(0.0f), 60.0f), 2u);
  EXPECT_EQ(BotHeavyTargets::ChooseRide("Helicopter", vehicles, glm::vec3(0.0f), 25.0f), 1u);
  EXPECT_FALSE(BotHeavyTargets::ChooseRide("Traffic", vehicles, glm::vec3(0.0f), 60.0f).has_value());
}

TEST(BotHeavyTargets, NearestTargetSkipsWrecksTheRideAndOtherKinds) {
  const std::vector<SightedVehicle> vehicles = {
      Sighted("Tank", {5, 0, 0}, true, true, false),          // wrecked
      Sighted("MammothTank", {3, 0, 0}, false, false, true),  // ridden
      Sighted("Tank", {50, 0, 0}, true, false, false),
      Sighted("Tank", {30, 0, 30}, true, false, false),
  };
  EXPECT_EQ(BotHeavyTargets::NearestTarget("Tank", vehicles, glm::vec3(0.0f)), 3u);
  EXPECT_FALSE(BotHeavyTargets::NearestTarget("Helicopter", vehicles, glm::vec3(0.0f)).has_value());
}

}  // namespace
}  // namespace gorvak
