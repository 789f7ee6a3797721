#pragma once

#include "platform/physics/Collider.h"

namespace gorvak {

// A box, size in the object's own space (scaled with the object).
class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  BoxCollider(const BoxCollider& other) = default;

  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& size);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) override;

 private:
  glm::vec3 size_{1.0f};
};

}  // namespace gorvak
