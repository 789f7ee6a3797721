/*
 * Turns an object's type, the mission target and the shop items owned into one icon kind, with
 * later rules overriding earlier ones.
 */
#include "interface/MapIconKind.h"

#include "platform/core/GameObject.h"
#include "vehicles/Vehicle.h"

namespace gorvak {

namespace {

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The target groups that take in every type of theirs.
bool InTargetGroup(const MapIconFacts& facts) {
  const std::string_view target = facts.missionTarget;
  const std::string_view type = facts.type;
  if (target == "Enemy") return Contains(type, "Enemy");
  if (target == "Building") return Contains(type, "Building");
  // Keeps traffic lights out: "TrafficTaxi" belongs to the group, "TrafficLight" does not.
  if (target == "Traffic") return Contains(type, "Traffic") && !Contains(type, "Light");
  if (target == "Unit") return facts.carriesVehicle;
  return false;
}

}  // namespace

std::string ChooseMapIconKind(const MapIconFacts& facts) {
  std::string kind(facts.type);
  // The empty check keeps an object with an empty type from matching the absence of a mission.
  if ((!facts.missionTarget.empty() && facts.type == facts.missionTarget) || InTargetGroup(facts)) kind = "Target";
  // Runs after the target rule, so a shown safe reads "Safe" even as the target.
  if (Contains(facts.type, "Safe") && facts.safesShown) kind = "Safe";
  if ((Contains(facts.type, "BeverageMachine") || Contains(facts.type, "ColdOne")) && !facts.drinksShown) return {};
  return kind;
}

bool CarriesVehicle(const GameObject& go) { return go.GetComponent<Vehicle>() != nullptr; }

}  // namespace gorvak
