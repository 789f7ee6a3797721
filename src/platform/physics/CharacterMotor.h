#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace gorvak {

template <class T>
class FieldTable;

class CharacterController;
class Transform;

// Walks a figure with the CharacterController on its object: it turns the
// input move direction and jump flag into a velocity with acceleration,
// gravity, jumps, sliding on steep slopes and riding moving platforms, and
// moves the capsule once per frame (or once per fixed step). Game code sets
// the settings and the input and reads the grounded state and the velocity;
// it may also write both (a jetpack lifts the figure).
//
// Host rule: only the horizontal part of inputMoveDirection counts and its
// length is clamped to 1 (the game passes a vertical component of 1), so no
// direction exceeds the set speeds.
class CharacterMotor : public Behaviour {
 public:
  // The fields template and scene files set by name.
  static const FieldTable<CharacterMotor>& Fields();

  struct Movement {
    float maxForwardSpeed = 10.0f;
    float maxSidewaysSpeed = 10.0f;
    float maxBackwardsSpeed = 10.0f;
    float maxGroundAcceleration = 30.0f;
    float maxAirAcceleration = 20.0f;
    float gravity = 10.0f;
    float maxFallSpeed = 20.0f;
    // Out (and writable): the velocity the last step moved at.
    glm::vec3 velocity{0.0f};
  };
  struct Jumping {
    bool enabled = true;
    // The height reached by a tap of the jump button, and the extra height
    // reached while it is held.
    float baseHeight = 1.0f;
    float extraHeight = 4.1f;
    // How much a jump leans along the ground normal: on walkable ground and
    // on too steep ground.
    float perpAmount = 0.0f;
    float steepPerpAmount = 0.5f;
    // State.
    bool jumping = false;
    bool holdingJumpButton = false;
    double lastStartTime = 0.0;
    double lastButtonDownTime = -100.0;
    glm::vec3 jumpDir{0.0f, 1.0f, 0.0f};
  };
  struct Sliding {
    // Slide down slopes steeper than the controller's slope limit.
    bool enabled = true;
    float slidingSpeed = 15.0f;
    float sidewaysControl = 1.0f;
    float speedControl = 0.4f;
  };
  struct MovingPlatform {
    // Carry the figure along with what it stands on when that moves, and
    // keep the platform's velocity when it jumps or walks off.
    bool enabled = true;
    // State.
    Handle<GameObject> activePlatform;
    // How fast the point under the feet moved during the last step.
    glm::vec3 platformVelocity{0.0f};
    glm::vec3 activeLocalPoint{0.0f};
    glm::vec3 activeGlobalPoint{0.0f};
    glm::quat activeLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat activeGlobalRotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  CharacterMotor() = default;
  CharacterMotor(const CharacterMotor& other);

  // Input: where to go (world space) and whether jump is held.
  bool canControl = true;
  bool useFixedUpdate = true;
  glm::vec3 inputMoveDirection{0.0f};
  bool inputJump = false;

  Movement movement;
  Jumping jumping;
  Sliding sliding;
  MovingPlatform movingPlatform;

  // Out (and writable): standing on ground after the last step.
  bool grounded = false;
  glm::vec3 groundNormal{0.0f};

  bool IsJumping() const { return jumping.jumping; }
  bool IsSliding() const;
  bool TooSteep() const;
  glm::vec3 velocity() const { return movement.velocity; }
  void SetVelocity(const glm::vec3& velocity);
  // The upward speed that reaches a height against the motor's gravity.
  float CalculateJumpVerticalSpeed(float targetHeight) const;

  // One step of the given length; Update or FixedUpdate call it.
  void Step(float deltaTime);

 protected:
  void FixedUpdate() override;
  void Update() override;

 private:
  CharacterController* Controller();
  glm::vec3 DesiredHorizontalVelocity() const;
  float MaxSpeedInDirection(const glm::vec3& localDirection) const;
  glm::vec3 ApplyInputVelocityChange(glm::vec3 velocity, float deltaTime);
  glm::vec3 ApplyGravityAndJumping(glm::vec3 velocity, float deltaTime);
  void ReadControllerHits(const CharacterController& controller);
  void RidePlatform(CharacterController& controller, float deltaTime);
  void KeepPlatformVelocity(glm::vec3& velocity);

  Handle<CharacterController> controller_;
  glm::vec3 lastHitPoint_{1e9f};
  glm::vec3 lastGroundNormal_{0.0f};
  Handle<GameObject> hitPlatform_;
  // The platform's velocity taken along into the air: air control steers
  // against it, not against standing still. Gone on landing.
  glm::vec3 carriedVelocity_{0.0f};
};

}  // namespace gorvak
