/*
 * Turns a radius, a full height and an axis into the Bullet capsule for the object's scale. The
 * setters skip an unchanged value and otherwise store it and rebuild; the field table refuses bad
 * input before it reaches them.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/core/FieldRules.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

void CapsuleCollider::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = std::abs(radius);
  Rebuild();
}

void CapsuleCollider::SetHeight(float height) {
  if (height == height_) return;
  height_ = std::abs(height);
  Rebuild();
}

void CapsuleCollider::SetDirection(int axis) {
  // Clamped before the comparison, so 5 on a Z capsule is no change. CreateShape relies on the
  // range when it indexes scale.
  axis = std::clamp(axis, 0, 2);
  if (axis == direction_) return;
  direction_ = axis;
  Rebuild();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) {
  const float along = scale[direction_];
  // The cross-section is round, so the larger of the two other axes' scales counts.
  const float across = std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
  const float radius = std::max(radius_ * across, 0.001f);
  // Bullet takes the length between the cap centres: height 2 and radius 0.5 at scale 1 give 1. At
  // scale (3, 1, 1) along Y the radius is 1.5 and the length stops at 0, which leaves a sphere.
  const float cylinder = std::max(height_ * along - 2.0f * radius, 0.0f);
  switch (direction_) {
    case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default: return std::make_unique<btCapsuleShape>(radius, cylinder);
  }
}

const FieldTable<CapsuleCollider>& CapsuleCollider::Fields() {
  static const FieldTable<CapsuleCollider> table =
      FieldTable<CapsuleCollider>()
          .Inherit(Collider::Fields())
          .Add(
              "radius", ValueKind::Float, [](const CapsuleCollider& c) { return FieldValue::Float(c.radius()); },
              [](CapsuleCollider& c, const FieldValue& v) { c.SetRadius(NonNegative(v)); })
          .Add(
              "height", ValueKind::Float, [](const CapsuleCollider& c) { return FieldValue::Float(c.height()); },
              [](CapsuleCollider& c, const FieldValue& v) { c.SetHeight(NonNegative(v)); })
          .Add(
              "direction", ValueKind::Int, [](const CapsuleCollider& c) { return FieldValue::Int(c.direction()); },
              [](CapsuleCollider& c, const FieldValue& v) {
                if (v.AsInt() < 0 || v.AsInt() > 2) throw FieldError("the axis is 0 (X), 1 (Y) or 2 (Z)");
                c.SetDirection(v.AsInt());
              });
  return table;
}

}  // namespace gorvak
