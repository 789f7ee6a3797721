#pragma once

#include <glm/glm.hpp>

namespace gorvak {

// An axis-aligned box: a mesh's extent in its own space, or a renderer's in
// the world.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  // half the size on each axis

  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.0f; }
  void Encapsulate(const glm::vec3& point);
  // The box around this one after a transform (a rotated box grows).
  Bounds Transformed(const glm::mat4& matrix) const;

  static Bounds FromMinMax(const glm::vec3& low, const glm::vec3& high);
};

}  // namespace gorvak
