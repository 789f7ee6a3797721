#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

class btConvexShape;

namespace gorvak {

template <class T>
class FieldTable;

// Which sides of the capsule touched something during the last Move.
struct CollisionFlags {
  static constexpr std::uint32_t None = 0;
  static constexpr std::uint32_t Sides = 1;
  static constexpr std::uint32_t Above = 2;
  static constexpr std::uint32_t Below = 4;
};

// Something the capsule ran into during a Move.
struct ControllerColliderHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  // The direction of the part of the move that met it.
  glm::vec3 moveDirection{0.0f};
  float moveLength = 0.0f;
};

// The capsule that walking figures move with: an upright capsule that is
// moved only by Move, which goes as far as the solid colliders allow and
// slides along what it meets. It climbs steps up to stepOffset high and
// slopes up to slopeLimit degrees; steeper slopes stop it like walls. It is
// itself a collider: rays hit it, trigger volumes notice it, dynamic bodies
// bump into it as into a moving wall, and it pushes the dynamic bodies it
// walks into (see pushForce). Its collisions follow the layer collision
// table; it passes through triggers.
//
// The capsule is upright whatever the object's rotation; centre is in the
// object's own space, height includes both caps.
class CharacterController : public Collider {
 public:
  // The fields template and scene files set by name.
  static const FieldTable<CharacterController>& Fields();

  CharacterController() = default;
  CharacterController(const CharacterController& other);
  ~CharacterController() override;

  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  float slopeLimit() const { return slopeLimit_; }
  void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
  float stepOffset() const { return stepOffset_; }
  void SetStepOffset(float height) { stepOffset_ = height < 0.0f ? 0.0f : height; }
  // The gap kept between the capsule and what it touches.
  float skinWidth() const { return skinWidth_; }
  void SetSkinWidth(float width) { skinWidth_ = width < 0.0001f ? 0.0001f : width; }
  // How hard (newtons) it leans on a dynamic body it walks into: the body
  // gets this force for the move's step, but never more speed along the
  // push than the move had. A crate slides away, a parked truck does not.
  float pushForce() const { return pushForce_; }
  void SetPushForce(float newtons) { pushForce_ = newtons < 0.0f ? 0.0f : newtons; }

  // Moves by the offset, colliding and sliding; returns the collision flags.
  std::uint32_t Move(const glm::vec3& motion);
  // Moves with a speed for this frame's step, with the world's gravity.
  bool SimpleMove(const glm::vec3& speed);

  // Whether the bottom touched something during the last Move.
  bool isGrounded() const { return (flags_ & CollisionFlags::Below) != 0; }
  std::uint32_t collisionFlags() const { return flags_; }
  // What the last Move did, per second of the frame's step.
  const glm::vec3& velocity() const { return velocity_; }
  // What the last Move ran into.
  const std::vector<ControllerColliderHit>& hits() const { return hits_; }

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) override;

 private:
  struct Sweep {
    bool hit = false;
    float fraction = 1.0f;
    glm::vec3 normal{0.0f};
    glm::vec3 point{0.0f};
    Collider* collider = nullptr;
  };
  struct Attempt {
    glm::vec3 center{0.0f};
    std::uint32_t flags = 0;
    std::vector<ControllerColliderHit> hits;
    bool onSteepGround = false;
  };

  glm::vec3 CapsuleCenter() const;
  Sweep Cast(const glm::vec3& from, const glm::vec3& delta) const;
  glm::vec3 Depenetrate(glm::vec3 center) const;
  Attempt Try(const glm::vec3& start, const glm::vec3& motion, float stepUp) const;
  glm::vec3 MoveAndSlide(glm::vec3 center, glm::vec3 delta, int pass, Attempt& attempt) const;
  bool Walkable(const glm::vec3& normal) const;
  void PushBodies(const glm::vec3& motion, float step) const;

  float radius_ = 0.5f;
  float height_ = 2.0f;
  float slopeLimit_ = 45.0f;
  float stepOffset_ = 0.3f;
  float skinWidth_ = 0.01f;
  float pushForce_ = 600.0f;

  std::uint32_t flags_ = CollisionFlags::None;
  glm::vec3 velocity_{0.0f};
  std::vector<ControllerColliderHit> hits_;
};

}  // namespace gorvak
