#pragma once

#include <limits>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// What an AI, a spawner or a pickup sees of its target: the hero, or the
// vehicle he drives. Without a hero `target` is false and every distance
// infinite.
struct TargetData {
  bool target = false;
  Handle<GameObject> gameObject;
  glm::vec3 position{0.0f};
  float distance = std::numeric_limits<float>::infinity();
  float distanceLeveled = std::numeric_limits<float>::infinity();  // at the asker's height
  float verticalOffset = std::numeric_limits<float>::infinity();   // asker's height minus the target's
};

}  // namespace gorvak
