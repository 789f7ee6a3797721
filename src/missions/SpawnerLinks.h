#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "missions/PlacementResult.h"
#include "missions/SpawnData.h"
#include "missions/TargetData.h"

namespace gorvak {

class GameObject;

// The calls spawners make into the rest of the game, in one place: placing
// a unit of each kind, the target picture and the count of a destroyed
// target. The defaults go to the character, vehicle, pickup and mission
// managers; a test puts its own in.
struct SpawnerLinks {
  // A character under AI control.
  std::function<PlacementResult(const std::string& subType, const SpawnData& spawnData)> addCharacter;
  // A vehicle under AI control, switched active once placed.
  std::function<PlacementResult(const std::string& subType, const SpawnData& spawnData)> addVehicle;
  std::function<PlacementResult(const std::string& subType, const glm::vec3& position)> addPickUp;
  std::function<TargetData(const GameObject& asker)> getTargetData;
  std::function<void(const std::string& target, std::int32_t score)> processTarget;

  static SpawnerLinks Default();
};

}  // namespace gorvak
