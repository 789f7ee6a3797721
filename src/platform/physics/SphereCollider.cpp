/*
 * Sizes a Bullet sphere from one radius and the object's scale; the field setter goes through
 * SetRadius too, so a radius set by name also reaches Rebuild.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/core/FieldRules.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

void SphereCollider::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = std::abs(radius);
  Rebuild();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) {
  const float largest = std::max(scale.x, std::max(scale.y, scale.z));
  // Radius 0.5 at scale (1, 3, 2) gives 1.5; a zero radius still gives a sphere of 0.001.
  return std::make_unique<btSphereShape>(std::max(radius_ * largest, 0.001f));
}

const FieldTable<SphereCollider>& SphereCollider::Fields() {
  static const FieldTable<SphereCollider> table = FieldTable<SphereCollider>().Inherit(Collider::Fields()).Add(
      "radius", ValueKind::Float, [](const SphereCollider& c) { return FieldValue::Float(c.radius()); },
      [](SphereCollider& c, const FieldValue& v) { c.SetRadius(NonNegative(v)); });
  return table;
}

}  // namespace gorvak
