#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// Where and how one character or vehicle is placed. Characters and vehicles
// keep the record they were placed with, to know where they came from (an
// enemy walks from its spawner's object to `position`; a vehicle that falls
// out of the world goes back to it).
struct SpawnData {
  Handle<GameObject> gameObject;  // the spawner (or parent) object it came from
  glm::vec3 position{0.0f};       // world position to place at
  glm::vec3 offset{0.0f};         // the random offset of this placement
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // world rotation to place with
};

}  // namespace gorvak
