#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace gorvak {

void SphereCollider::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = std::abs(radius);
  Rebuild();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) {
  const float largest = std::max(scale.x, std::max(scale.y, scale.z));
  return std::make_unique<btSphereShape>(std::max(radius_ * largest, 0.001f));
}

}  // namespace gorvak
