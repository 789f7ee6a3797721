/*
 * Grows and transforms boxes held as centre and half-size, going through corners where that is
 * simpler.
 */
#include "platform/render/Bounds.h"

#include <cmath>

namespace gorvak {

void Bounds::Encapsulate(const glm::vec3& point) {
  *this = FromMinMax(glm::min(min(), point), glm::max(max(), point));
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
  Bounds result;
  result.center = glm::vec3(matrix * glm::vec4(center, 1.0f));
  // Absolute values keep turned axes from cancelling: extents (1, 1, 1) turned 45 degrees about Z
  // become about (1.41, 1.41, 1).
  for (int axis = 0; axis < 3; ++axis) {
    result.extents[axis] = std::abs(matrix[0][axis]) * extents.x + std::abs(matrix[1][axis]) * extents.y +
                           std::abs(matrix[2][axis]) * extents.z;
  }
  return result;
}

Bounds Bounds::FromMinMax(const glm::vec3& low, const glm::vec3& high) {
  return Bounds{(low + high) * 0.5f, (high - low) * 0.5f};
}

}  // namespace gorvak
