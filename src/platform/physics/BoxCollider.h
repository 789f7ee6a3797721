#pragma once

#include "platform/physics/Collider.h"

namespace gorvak {

template <class T>
class FieldTable;

// A box, size in the object's own space (scaled with the object).
class BoxCollider : public Collider {
 public:
  // The fields template and scene files set by name.
  static const FieldTable<BoxCollider>& Fields();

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
