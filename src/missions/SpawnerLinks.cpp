#include "missions/SpawnerLinks.h"

namespace gorvak {

// The character, vehicle and pickup managers are not in the game yet: until
// they are, every placement is refused (so a spawner keeps its amount and
// asks again one interval later) and no spawner sees a target.
SpawnerLinks SpawnerLinks::Default() {
  SpawnerLinks links;
  links.addCharacter = [](const std::string&, const SpawnData&) { return PlacementResult::Refused; };
  links.addVehicle = [](const std::string&, const SpawnData&) { return PlacementResult::Refused; };
  links.addPickUp = [](const std::string&, const glm::vec3&) { return PlacementResult::Refused; };
  links.getTargetData = [](const GameObject&) { return TargetData{}; };
  links.processTarget = [](const std::string&, std::int32_t) {};
  return links;
}

}  // namespace gorvak
