#pragma once

#include <limits>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// What a ray or a shot hit. A fresh record reports nothing hit, infinitely
// far, facing up.
struct HitData {
  bool result = false;
  Handle<GameObject> gameObject;          // the object whose collider was hit
  glm::vec3 direction{0.0f, 1.0f, 0.0f};  // the surface normal at the hit point
  glm::vec3 position{0.0f};
  // From the ray's origin (the muzzle, for the hero's aim).
  float distance = std::numeric_limits<float>::infinity();
};

}  // namespace gorvak
