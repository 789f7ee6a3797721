#pragma once

#include "platform/physics/Collider.h"

namespace gorvak {

template <class T>
class FieldTable;

// A capsule along one of the object's axes (0 = X, 1 = Y, 2 = Z); the height
// includes both caps.
class CapsuleCollider : public Collider {
 public:
  // The fields template and scene files set by name.
  static const FieldTable<CapsuleCollider>& Fields();

  CapsuleCollider() = default;
  CapsuleCollider(const CapsuleCollider& other) = default;

  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int direction() const { return direction_; }
  void SetDirection(int axis);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace gorvak
