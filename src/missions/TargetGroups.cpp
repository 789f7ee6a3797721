/*
 * Holds two fixed tables that sort destroyed types: the member types of each group target, and the
 * text tests that tie a type to a medal. Both are built on first use and live until the program
 * ends, so callers may keep the returned pointer or reference.
 */
#include "missions/TargetGroups.h"

#include <utility>

#include "missions/MedalsBaseManager.h"

namespace gorvak {

namespace TargetGroups {

const std::vector<std::string>* Members(std::string_view target) {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> groups = {
      {"Enemy", {"EnemySuit", "EnemySwat", "EnemySoldier", "EnemyArmored", "EnemyZelka"}},
      {"Traffic",
       {"TrafficBus", "TrafficSchoolBus", "TrafficSedan", "TrafficDeliveryTruck", "TrafficHatchback", "TrafficVan",
        "TrafficPolice", "TrafficTaxi", "TrafficSportsCar", "TrafficTruck", "TrafficTruckTrailer",
        "TrafficTruckGasTrailer"}},
      {"Unit",
       {"Apache", "ArmyTruck", "ArmyTruckCloth", "F22", "Helicopter", "Hind", "Limousine", "MammothTank",
        "MissileTurret", "SwatVan", "Tank", "Turret", "Van"}},
  };
  for (const auto& [name, members] : groups) {
    if (name == target) return &members;
  }
  return nullptr;
}

// Equals keeps "MammothTank" out of the rule for "Tank", while Contains accepts the text anywhere
// in the type; both tell upper from lower case.
bool MedalRule::Matches(std::string_view type) const {
  return test == Test::Equals ? type == text : type.find(text) != std::string_view::npos;
}

const std::vector<MedalRule>& MedalRules() {
  static const std::vector<MedalRule> rules = {
      {MedalRule::Test::Contains, "Building", Medal::DESTROYEROFWORLDS},
      {MedalRule::Test::Equals, "Tank", Medal::TANKBUSTER},
      {MedalRule::Test::Contains, "RedBarrel", Medal::REDBARRELRAGE},
  };
  return rules;
}

}  // namespace TargetGroups

}  // namespace gorvak
