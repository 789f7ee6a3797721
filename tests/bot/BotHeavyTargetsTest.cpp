/*
 * Checks the vehicle choices a bot makes from plain data: which keys count towards a mission's
 * target, how far off to fight, what to ride, what to shoot and where to walk out of fire.
 * Hand-built lists of sightings go in, and an index into the list or a point comes back, so the
 * order of the entries is part of what is expected. An empty optional stands for "nothing
 * suitable". No world or game state is set up.
 */
#include "bot/BotHeavyTargets.h"

#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace gorvak {
namespace {

struct CountCase {
  const char* target;
  const char* key;
  bool counts;
};

// The answer belongs to the pair, not to the key: SwatVan counts for Unit but not for Traffic.
// MammothTank, Apache and Hind do not count for the plainer Tank and Helicopter targets.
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
  // The parked car's distance is the baseline, and the comparison is strict: an armed kind fought
  // from the same distance fails.
  const float car = BotHeavyTargets::StandOff("TrafficSedan");
  for (const char* armed : {"Turret", "MissileTurret", "Tank", "MammothTank", "Helicopter"}) {
    EXPECT_GT(BotHeavyTargets::StandOff(armed), car) << armed;
  }
  EXPECT_TRUE(BotHeavyTargets::Flies("Helicopter"));
  EXPECT_FALSE(BotHeavyTargets::Flies("Tank"));
}

// The three flags go in as manned, wrecked, ridden, and callers pass bare literals, so a swapped
// pair still compiles. Fields not set here keep their defaults.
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
  // With a reach of 60 the Apache at 30 (entry 2) beats the nearer Helicopter at 20. With a reach
  // of 25 it drops out and entry 1 is left.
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
  // Entry 3 lies about 42.4 away (30 along x and 30 along z), nearer than entry 2 at 50, though
  // its x and z are both non-zero.
  EXPECT_EQ(BotHeavyTargets::NearestTarget("Tank", vehicles, glm::vec3(0.0f)), 3u);
  EXPECT_FALSE(BotHeavyTargets::NearestTarget("Helicopter", vehicles, glm::vec3(0.0f)).has_value());
}

// Where the hero stands among the guns, and whether he must walk out: the
// tank reaches 70 m (82 m stand-off less the 12 m margin), the turret 60 m.
struct GunsCase {
  const char* what;
  glm::vec3 hero;
  bool covered;
};

// Distances on the ground decide each row. The origin is 120 from the tank and 100 from the
// turret; z = -55 leaves 65 to the tank, x = 55 leaves 45 to the turret. The last row has distance
// zero, where no direction leads "away" from the gun.
const GunsCase kGunsCases[] = {
    {"beyond both reaches", {0, 0, 0}, false},
    {"inside the tank's reach", {0, 0, -55}, true},
    {"inside the turret's reach", {55, 0, 0}, true},
    {"on top of the tank", {0, 0, -120}, true},
};

TEST(BotHeavyTargets, WayOutOfGunsEndsBeyondTheReachOfEveryGunThatCovers) {
  // The last four entries stand within about 10 of the origin on the ground, so the first row,
  // which expects no way out, also proves that they are passed over.
  const std::vector<SightedVehicle> vehicles = {
      Sighted("Tank", {0, 0, -120}, true, false, false),
      Sighted("Turret", {100, 0, 0}, true, false, false),
      Sighted("Tank", {0, 0, -10}, true, true, false),       // a wreck fires no more
      Sighted("MammothTank", {0, 0, 5}, true, false, true),   // the hero's own ride
      Sighted("Apache", {5, 40, 0}, true, false, false),      // a flier: no ground to leave
      Sighted("TrafficTaxi", {3, 0, 0}, false, false, false),
  };
  for (const GunsCase& c : kGunsCases) {
    const std::optional<glm::vec3> way = BotHeavyTargets::WayOutOfGuns(vehicles, c.hero, 12.0f, 6.0f);
    ASSERT_EQ(way.has_value(), c.covered) << c.what;
    if (!way) continue;
    // Only x and z are measured, as height plays no part in the reach. Both guns are checked in
    // each covered row, so leaving one reach must not end inside the other.
    const float fromTank = glm::distance(glm::vec2(way->x, way->z), glm::vec2(0.0f, -120.0f));
    const float fromTurret = glm::distance(glm::vec2(way->x, way->z), glm::vec2(100.0f, 0.0f));
    EXPECT_GE(fromTank, 70.0f) << c.what;
    EXPECT_GE(fromTurret, 60.0f) << c.what;
  }
}

TEST(BotHeavyTargets, WayOutBetweenTwoGunsLeadsAwayFromBoth) {
  // Between two tanks that both cover him: stepping straight away from
  // either one alone would walk him into the other's reach.
  const std::vector<SightedVehicle> tanks = {
      Sighted("Tank", {-50, 0, -30}, true, false, false),
      Sighted("Tank", {50, 0, -30}, true, false, false),
  };
  // Each tank is about 58.3 away (50 across, 30 along), inside the 70 m reach. The layout mirrors
  // about x = 0, so a way that favours neither tank keeps x at zero and runs towards +z.
  const std::optional<glm::vec3> way = BotHeavyTargets::WayOutOfGuns(tanks, glm::vec3(0.0f), 12.0f, 6.0f);
  ASSERT_TRUE(way.has_value());
  EXPECT_NEAR(way->x, 0.0f, 1e-3f);
  EXPECT_GT(way->z, 15.0f);
}
}  // namespace
}  // namespace gorvak
