#pragma once

#include <glm/glm.hpp>

namespace gorvak {

class Collider;
class GameObject;
class Rigidbody;

// What a behaviour's OnCollisionEnter learns about a new contact, seen from
// its own object. The pointers are valid during the callback only.
struct Collision {
  // The deepest point of the new contact, in the world.
  glm::vec3 point{0.0f};
  // The contact normal, pointing from the other collider towards this one
  // (up, for a ball landing on the ground).
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  // The other collider's velocity minus this one's at the contact point,
  // as they met (before the step resolved the contact).
  glm::vec3 relativeVelocity{0.0f};
  // The collider of this object that was touched.
  Collider* thisCollider = nullptr;
  // The other collider, its object and its body (none for a static collider).
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody* rigidbody = nullptr;
};

}  // namespace gorvak
