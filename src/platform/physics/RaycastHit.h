#pragma once

#include <glm/glm.hpp>

namespace gorvak {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// The first thing a ray met.
struct RaycastHit {
  glm::vec3 point{0.0f};
  // The surface normal at the point, facing the ray's origin side.
  glm::vec3 normal{0.0f};
  // From the ray's origin to the point.
  float distance = 0.0f;
  Collider* collider = nullptr;

  GameObject* gameObject() const;
  Transform* transform() const;
  // The body the collider is part of, if any.
  Rigidbody* rigidbody() const;
};

}  // namespace gorvak
