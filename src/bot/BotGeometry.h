#pragma once

#include <glm/glm.hpp>

namespace gorvak::botgeometry {

// The part of a vector across the ground: its height left out.
inline glm::vec3 Across(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

// The vector made one long; none for one too short to have a way.
inline glm::vec3 Unit(const glm::vec3& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

}  // namespace gorvak::botgeometry
