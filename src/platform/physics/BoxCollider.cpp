/*
 * Turns a box's size and the object's scale into a Bullet box shape, and offers the size as a
 * named field. Field input is checked first and then takes the same way as code, through SetSize,
 * which rebuilds only on a change.
 */
#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/FieldTable.h"
#include "platform/physics/BulletMath.h"

namespace gorvak {

void BoxCollider::SetSize(const glm::vec3& size) {
  if (size == size_) return;
  size_ = glm::abs(size);
  Rebuild();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) {
  // Bullet wants half extents. The floor keeps a flat box solid: size (2, 0, 4) at scale 1 gives
  // (1, 0.001, 2).
  const glm::vec3 half = glm::max(size_ * scale * 0.5f, glm::vec3(0.001f));
  auto shape = std::make_unique<btBoxShape>(physics_detail::ToBt(half));
  // Bullet keeps the margin inside the box; small boxes need a small one.
  const float smallest = std::min(half.x, std::min(half.y, half.z));
  if (smallest < 0.2f) shape->setMargin(smallest * 0.2f);
  return shape;
}

const FieldTable<BoxCollider>& BoxCollider::Fields() {
  static const FieldTable<BoxCollider> table = FieldTable<BoxCollider>().Inherit(Collider::Fields()).Add(
      "size", ValueKind::Vector3, [](const BoxCollider& c) { return FieldValue::Vector3(c.size()); },
      [](BoxCollider& c, const FieldValue& v) {
        if (glm::any(glm::lessThan(v.AsVector3(), glm::vec3(0.0f)))) throw FieldError("a size must not be below 0");
        c.SetSize(v.AsVector3());
      });
  return table;
}

}  // namespace gorvak
