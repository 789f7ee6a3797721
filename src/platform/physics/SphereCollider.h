#pragma once

#include "platform/physics/Collider.h"

namespace gorvak {

template <class T>
class FieldTable;

// A ball; the radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  // The fields template and scene files set by name.
  static const FieldTable<SphereCollider>& Fields();

  SphereCollider() = default;
  SphereCollider(const SphereCollider& other) = default;

  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) override;

 private:
  float radius_ = 0.5f;
};

}  // namespace gorvak
