/*
 * Turns a walking figure's input into moves of a CharacterController, one Step at a time. Step
 * first carries the figure along with the ground it stands on, then passes a velocity through
 * steering and through gravity and jumping, moves the capsule and reads its hits. The velocity
 * kept for the next step is measured from the distance covered, not taken from the one asked for.
 * The grounded flag and the ground normal link the steps: steering and jumping work with what the
 * previous move found, so they must run before Step clears the normal.
 */
#include "platform/physics/CharacterMotor.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/FieldRules.h"
#include "platform/core/FieldTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"

namespace gorvak {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// Gives zero, not NaN, for a vector too short to have a direction; callers test the result for
// zero.
glm::vec3 SafeNormalize(const glm::vec3& v) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : glm::vec3(0.0f);
}

// Blends from straight up (amount 0) to the normal (amount 1). With a 45 degree slope, normal
// (0.71, 0.71, 0), and amount 0.5 the result leans 22.5 degrees. Without a usable normal, or when
// the blend cancels out, it is straight up, so a jump has a direction to go in.
glm::vec3 Lean(const glm::vec3& normal, float amount) {
  if (glm::dot(normal, normal) < 1e-8f) return kUp;
  const glm::vec3 direction = SafeNormalize(glm::mix(kUp, glm::normalize(normal), amount));
  return glm::dot(direction, direction) > 0.0f ? direction : kUp;
}

}  // namespace

// A copy takes the settings and starts with no motion of its own.
CharacterMotor::CharacterMotor(const CharacterMotor& other)
    : Behaviour(other), canControl(other.canControl), useFixedUpdate(other.useFixedUpdate) {
  movement = other.movement;
  movement.velocity = glm::vec3(0.0f);
  // Jumping and MovingPlatform mix settings with state, so their settings are copied one by one;
  // assigning the whole struct would start the copy in mid-jump or tied to the other figure's
  // platform.
  jumping.enabled = other.jumping.enabled;
  jumping.baseHeight = other.jumping.baseHeight;
  jumping.extraHeight = other.jumping.extraHeight;
  jumping.perpAmount = other.jumping.perpAmount;
  jumping.steepPerpAmount = other.jumping.steepPerpAmount;
  sliding = other.sliding;
  movingPlatform.enabled = other.movingPlatform.enabled;
}

// Looked up on first use and again whenever the handle is empty. TooSteep is const and reads the
// handle directly, so it assumes a 45 degree limit until this has found a controller.
CharacterController* CharacterMotor::Controller() {
  if (!controller_) controller_ = gameObject().GetComponent<CharacterController>();
  return controller_.get();
}

void CharacterMotor::FixedUpdate() {
  if (useFixedUpdate) Step(Time::deltaTime());
}

void CharacterMotor::Update() {
  if (!useFixedUpdate) Step(Time::deltaTime());
}

// Clearing grounded lets an upward velocity survive: the next step would otherwise cut it to zero
// and press the figure down onto the ground.
void CharacterMotor::SetVelocity(const glm::vec3& velocity) {
  grounded = false;
  movement.velocity = velocity;
}

// From v * v = 2 * g * h: height 1 at gravity 10 needs about 4.47. A negative height counts as 0,
// which keeps the root real.
float CharacterMotor::CalculateJumpVerticalSpeed(float targetHeight) const {
  return std::sqrt(2.0f * std::max(targetHeight, 0.0f) * movement.gravity);
}

// The y of a unit normal is the cosine of the slope, so a 45 degree limit means y at or below
// about 0.707. The zero normal of a figure in the air also passes as too steep, which is why
// sliding is tested together with grounded.
bool CharacterMotor::TooSteep() const {
  CharacterController* controller = controller_.get();
  const float limit = controller ? controller->slopeLimit() : 45.0f;
  return groundNormal.y <= std::cos(glm::radians(limit));
}

bool CharacterMotor::IsSliding() const { return grounded && sliding.enabled && TooSteep(); }

// The direction is in the figure's own space, x sideways and z forward, and the speed limits form
// an ellipse. With forward 10 and sideways 5 the ratio is 2; the diagonal (0.71, 0, 0.71) becomes
// (0.89, 0, 0.45) after the division and normalizing, and stretching z back gives 1.26 * 5, about
// 6.3. The direction's length has no effect on the result.
float CharacterMotor::MaxSpeedInDirection(const glm::vec3& direction) const {
  if (glm::dot(direction, direction) < 1e-12f) return 0.0f;
  // The floor keeps the ratio below finite when the sideways speed is set to 0.
  const float sideways = std::max(movement.maxSidewaysSpeed, 1e-6f);
  const float ellipse = (direction.z > 0.0f ? movement.maxForwardSpeed : movement.maxBackwardsSpeed) / sideways;
  const glm::vec3 flat = SafeNormalize(glm::vec3(direction.x, 0.0f, ellipse > 0.0f ? direction.z / ellipse : 0.0f));
  return glm::length(glm::vec3(flat.x, 0.0f, flat.z * ellipse)) * sideways;
}

glm::vec3 CharacterMotor::DesiredHorizontalVelocity() const {
  // Host rule: the horizontal part only, at most of length 1.
  glm::vec3 direction(inputMoveDirection.x, 0.0f, inputMoveDirection.z);
  const float length = glm::length(direction);
  if (length > 1.0f) direction /= length;
  const Transform& t = transform();
  // The limits differ by the figure's own axes, so the world direction is turned into its space
  // and back. The speed multiplies the unnormalized input: half a push gives half the speed.
  const glm::vec3 local = t.InverseTransformDirection(direction);
  return t.TransformDirection(local * MaxSpeedInDirection(local));
}

glm::vec3 CharacterMotor::ApplyInputVelocityChange(glm::vec3 velocity, float deltaTime) {
  // Without control the input is wiped, so on walkable ground the target becomes zero and the
  // figure brakes.
  if (!canControl) inputMoveDirection = glm::vec3(0.0f);
  glm::vec3 desired;
  if (grounded && sliding.enabled && TooSteep()) {
    // Down the slope, with some steering.
    desired = SafeNormalize(glm::vec3(groundNormal.x, 0.0f, groundNormal.z));
    glm::vec3 input(inputMoveDirection.x, 0.0f, inputMoveDirection.z);
    if (glm::length(input) > 1.0f) input = glm::normalize(input);
    // Splits the input into a part along the slide and a part across it. With slidingSpeed 15 and
    // speedControl 0.4, pushing straight downhill gives 15 * 1.4 = 21 and pushing uphill 15 * 0.6
    // = 9, so input of that strength slows the slide but can't stop it.
    const glm::vec3 along = desired * glm::dot(input, desired);
    desired = desired + along * sliding.speedControl + (input - along) * sliding.sidewaysControl;
    desired *= sliding.slidingSpeed;
  } else {
    desired = DesiredHorizontalVelocity();
  }
  if (!grounded) desired += glm::vec3(carriedVelocity_.x, 0.0f, carriedVelocity_.z);

  if (grounded) {
    // Along the ground's slope.
    const float speed = glm::length(desired);
    if (speed > 0.0f && glm::dot(groundNormal, groundNormal) > 0.0f) {
      // The first cross product is level and at right angles to the target; crossing it with the
      // normal gives the direction that lies in the ground and keeps the heading. The speed is
      // kept along the slope: 10 up a 30 degree slope becomes 8.66 forward and 5 up.
      const glm::vec3 side = glm::cross(kUp, desired);
      const glm::vec3 along = SafeNormalize(glm::cross(side, groundNormal));
      if (glm::dot(along, along) > 0.0f) desired = along * speed;
    }
  } else {
    // In the air only the horizontal part is steered. ApplyGravityAndJumping takes the vertical
    // speed from movement.velocity again, so nothing is lost here.
    velocity.y = 0.0f;
  }

  // Acceleration caps the change for one step: 30 over 0.02 s allows 0.6, so reaching speed 10
  // from rest takes 17 steps.
  const float maxChange = (grounded ? movement.maxGroundAcceleration : movement.maxAirAcceleration) * deltaTime;
  glm::vec3 change = desired - velocity;
  const float changeLength = glm::length(change);
  if (changeLength > maxChange) change *= maxChange / changeLength;
  // In the air without control the horizontal velocity stays as it is; on the ground the change
  // still applies, so the figure can brake.
  if (grounded || canControl) velocity += change;
  // The upward part of an uphill target is dropped; a rise on the ground is not stored as speed
  // that would launch the figure at the crest.
  if (grounded) velocity.y = std::min(velocity.y, 0.0f);
  return velocity;
}

glm::vec3 CharacterMotor::ApplyGravityAndJumping(glm::vec3 velocity, float deltaTime) {
  const double now = Time::time();
  // Letting go ends the hold for good, since only the start of a jump sets it again. A time of
  // -100 means that no press is waiting.
  if (!inputJump || !canControl) {
    jumping.holdingJumpButton = false;
    jumping.lastButtonDownTime = -100.0;
  }
  if (inputJump && jumping.lastButtonDownTime < 0.0 && canControl) jumping.lastButtonDownTime = now;

  if (grounded) {
    velocity.y = std::min(0.0f, velocity.y) - movement.gravity * deltaTime;
  } else {
    // Starts from the stored vertical speed because ApplyInputVelocityChange has zeroed the one
    // passed in.
    velocity.y = movement.velocity.y - movement.gravity * deltaTime;
    if (jumping.jumping && jumping.holdingJumpButton) {
      // Holding the button carries the jump for the extra height.
      const float speed = CalculateJumpVerticalSpeed(jumping.baseHeight);
      // For a straight jump the added speed cancels gravity, so the figure rises evenly for the
      // extra height. With base height 1, extra height 4.1 and gravity 10 that is 4.1 / 4.47,
      // about 0.92 s at speed 4.47. The check on speed avoids dividing by zero.
      if (speed > 0.0f && now < jumping.lastStartTime + jumping.extraHeight / speed) {
        velocity += jumping.jumpDir * movement.gravity * deltaTime;
      }
    }
    velocity.y = std::max(velocity.y, -movement.maxFallSpeed);
  }

  if (grounded) {
    // A press up to 0.2 s before landing still jumps if the button is held until then. Holding it
    // longer doesn't, so a held button does not bounce the figure from landing to landing.
    if (jumping.enabled && canControl && now - jumping.lastButtonDownTime < 0.2) {
      // Must be cleared before Step builds its offset, or the ground push would be added to the
      // jump.
      grounded = false;
      jumping.jumping = true;
      jumping.lastStartTime = now;
      jumping.lastButtonDownTime = -100.0;
      jumping.holdingJumpButton = true;
      jumping.jumpDir = Lean(groundNormal, TooSteep() ? jumping.steepPerpAmount : jumping.perpAmount);
      // Drops the gravity added above and any fall speed, so the jump gets its full starting
      // speed.
      velocity.y = 0.0f;
      velocity += jumping.jumpDir * CalculateJumpVerticalSpeed(jumping.baseHeight);
      KeepPlatformVelocity(velocity);
    } else {
      jumping.holdingJumpButton = false;
    }
  }
  return velocity;
}

// Picks the most upright surface touched while moving down. Step must have zeroed groundNormal
// first, because a hit counts only if it is steeper upward than the normal held so far.
void CharacterMotor::ReadControllerHits(const CharacterController& controller) {
  glm::vec3 hitPoint = lastHitPoint_;
  for (const ControllerColliderHit& hit : controller.hits()) {
    if (hit.normal.y > 0.0f && hit.normal.y > groundNormal.y && hit.moveDirection.y < 0.0f) {
      // A contact within about 0.03 of the last one (0.001 is a squared distance) keeps the old
      // normal, so the slope doesn't flicker while standing on an edge. After a step without
      // ground the old normal is zero and the new one is taken.
      const glm::vec3 offset = hit.point - lastHitPoint_;
      groundNormal = (glm::dot(offset, offset) > 0.001f || glm::dot(lastGroundNormal_, lastGroundNormal_) == 0.0f)
                         ? hit.normal
                         : lastGroundNormal_;
      hitPlatform_ = hit.collider ? &hit.collider->gameObject() : nullptr;
      hitPoint = hit.point;
    }
  }
  lastHitPoint_ = hitPoint;
  lastGroundNormal_ = groundNormal;
}

// Ride what it stands on: move (and turn) with it since the last step.
void CharacterMotor::RidePlatform(CharacterController& controller, float deltaTime) {
  // Reset first, so that after an early return a jump or a fall adds no platform speed.
  movingPlatform.platformVelocity = glm::vec3(0.0f);
  GameObject* platform = movingPlatform.activePlatform.get();
  if (!movingPlatform.enabled || !grounded || !platform) return;
  const Transform& p = platform->transform();
  // Where the stored foot point is now on the platform, minus where it was. Both come from stored
  // points, not from the figure's position, so moves made by other code between steps are not
  // undone.
  const glm::vec3 moveDistance = p.TransformPoint(movingPlatform.activeLocalPoint) - movingPlatform.activeGlobalPoint;
  // A body knows its speed. Of an object moved by game code only the last
  // step's move is known, which reads as standing still in a frame without a
  // fixed step when it moves in the fixed step.
  const Rigidbody* body = platform->GetComponentInParent<Rigidbody>();
  movingPlatform.platformVelocity = (body && body->inPhysicsWorld())
                                        ? body->GetPointVelocity(movingPlatform.activeGlobalPoint)
                                        : moveDistance / deltaTime;
  // Standing on ground that stays put, the recomputed point differs from the
  // stored one only by rounding: moving the capsule for that would cost a
  // whole move (its sweeps) every step for nothing.
  constexpr float kStillSquared = 1e-10f;  // (0.01 mm)^2
  if (glm::dot(moveDistance, moveDistance) > kStillSquared) controller.Move(moveDistance);
  const glm::quat newRotation = p.rotation() * movingPlatform.activeLocalRotation;
  // The turn in world space since the last step. Only its yaw is used, read from where it sends
  // the forward axis: (1, 0, 0) means 90 degrees. A tilting platform therefore leaves the figure
  // upright.
  const glm::quat turn = newRotation * glm::inverse(movingPlatform.activeGlobalRotation);
  const glm::vec3 turned = turn * glm::vec3(0.0f, 0.0f, 1.0f);
  const float yaw = std::atan2(turned.x, turned.z);
  if (std::abs(yaw) > 1e-6f) transform().Rotate(glm::vec3(0.0f, glm::degrees(yaw), 0.0f), true);
}

// Leaving the platform: the figure goes on at the platform's speed, as the
// player expects, instead of stopping dead in the air.
void CharacterMotor::KeepPlatformVelocity(glm::vec3& velocity) {
  // A jump passes in the velocity before the move, walking off an edge the one measured after it;
  // carriedVelocity_ then keeps air steering from braking this speed away.
  if (!movingPlatform.enabled) return;
  velocity += movingPlatform.platformVelocity;
  carriedVelocity_ = movingPlatform.platformVelocity;
}

void CharacterMotor::Step(float deltaTime) {
  CharacterController* controller = Controller();
  // The step length is a divisor below, so a step of zero length must end here.
  if (!controller || deltaTime <= 0.0f) return;
  Transform& t = transform();

  // First, so a jump this step knows how fast the platform goes.
  RidePlatform(*controller, deltaTime);
  glm::vec3 velocity = movement.velocity;
  velocity = ApplyInputVelocityChange(velocity, deltaTime);
  velocity = ApplyGravityAndJumping(velocity, deltaTime);

  // Taken after the platform's carry, so that the ride doesn't count as the figure's own speed.
  const glm::vec3 lastPosition = t.position();
  glm::vec3 offset = velocity * deltaTime;
  // At least as long as the horizontal move, so the figure stays in contact on downhill slopes up
  // to 45 degrees, and at least the step offset, so it stays on stairs. The length is kept to be
  // taken back if no ground is found.
  const float pushDown = std::max(controller->stepOffset(), glm::length(glm::vec3(offset.x, 0.0f, offset.z)));
  if (grounded) offset -= pushDown * kUp;

  // Both are cleared after steering and jumping have used the old normal and before the move
  // reports new hits.
  hitPlatform_ = nullptr;
  groundNormal = glm::vec3(0.0f);
  controller->Move(offset);
  ReadControllerHits(*controller);

  if (hitPlatform_ && hitPlatform_ != movingPlatform.activePlatform) movingPlatform.activePlatform = hitPlatform_;

  // The velocity it really moved at, never faster than it meant to.
  const glm::vec3 oldHorizontal(velocity.x, 0.0f, velocity.z);
  movement.velocity = (t.position() - lastPosition) / deltaTime;
  const glm::vec3 newHorizontal(movement.velocity.x, 0.0f, movement.velocity.z);
  const float oldSquared = glm::dot(oldHorizontal, oldHorizontal);
  if (oldSquared < 1e-12f) {
    movement.velocity = glm::vec3(0.0f, movement.velocity.y, 0.0f);
  } else {
    // The share of the intended move that was made. Meaning (10, 0, 0) and sliding along a wall at
    // (5, 0, 5) gives 50 / 100 = 0.5, so (5, 0, 0) is kept: the sideways slip is dropped and a
    // push backwards counts as 0.
    const float projected = std::clamp(glm::dot(newHorizontal, oldHorizontal) / oldSquared, 0.0f, 1.0f);
    movement.velocity = oldHorizontal * projected + kUp * movement.velocity.y;
  }
  // A push of 0.3 in 0.02 s would otherwise be stored as a fall at speed 15.
  if (movement.velocity.y < velocity.y - 0.001f) {
    if (movement.velocity.y < 0.0f) movement.velocity.y = velocity.y;  // pushed down by the ground push
    else jumping.holdingJumpButton = false;                          // hit a ceiling
  }

  // Nearly vertical walls don't count as ground, but slopes too steep to walk on do: the figure is
  // grounded there and slides.
  const bool onGround = groundNormal.y > 0.01f;
  if (grounded && !onGround) {
    // Walked off an edge: take back the push down.
    grounded = false;
    t.SetPosition(t.position() + pushDown * kUp);
    KeepPlatformVelocity(movement.velocity);
  } else if (!grounded && onGround) {
    grounded = true;
    jumping.jumping = false;
    carriedVelocity_ = glm::vec3(0.0f);
  }

  GameObject* platform = movingPlatform.activePlatform.get();
  if (movingPlatform.enabled && grounded && platform) {
    const Transform& p = platform->transform();
    // The centre of the capsule's lower cap: height 2, radius 0.5 and centre 0 give -0.5.
    const float footHeight = controller->center().y - controller->height() * 0.5f + controller->radius();
    movingPlatform.activeGlobalPoint = t.position() + kUp * footHeight;
    // Storing the point and the rotation in the platform's space lets RidePlatform see next step
    // how far both were carried. They are refreshed after all moves of this step, so its own
    // motion isn't counted again.
    movingPlatform.activeLocalPoint = p.InverseTransformPoint(movingPlatform.activeGlobalPoint);
    movingPlatform.activeGlobalRotation = t.rotation();
    movingPlatform.activeLocalRotation = glm::inverse(p.rotation()) * t.rotation();
  }
}

namespace {

// A setting inside one of the motor's groups ("movement.gravity").
template <class Group>
void AddGroupFloat(FieldTable<CharacterMotor>& table, const std::string& name, Group CharacterMotor::*group,
                   float Group::*member) {
  // The two member pointers are captured by value and applied in turn, first the group and then
  // the float in it, so one pair of lambdas serves all the groups.
  table.Add(
      name, ValueKind::Float, [group, member](const CharacterMotor& m) { return FieldValue::Float(m.*group.*member); },
      [group, member](CharacterMotor& m, const FieldValue& v) { m.*group.*member = NonNegative(v); });
}

template <class Group>
void AddGroupSwitch(FieldTable<CharacterMotor>& table, const std::string& name, Group CharacterMotor::*group) {
  // Works for groups with a bool named enabled; Movement has none and would not compile here.
  table.Add(
      name, ValueKind::Bool, [group](const CharacterMotor& m) { return FieldValue::Bool((m.*group).enabled); },
      [group](CharacterMotor& m, const FieldValue& v) { (m.*group).enabled = v.AsBool(); });
}

}  // namespace

// The motor's settings, named as its members are ("movement.gravity").
const FieldTable<CharacterMotor>& CharacterMotor::Fields() {
  using Motor = CharacterMotor;
  // Built once, on the first call, and shared by all motors.
  static const FieldTable<Motor> table = [] {
    FieldTable<Motor> fields;
    fields.Add("canControl", &Motor::canControl).Add("useFixedUpdate", &Motor::useFixedUpdate);
    AddGroupSwitch(fields, "jumping.enabled", &Motor::jumping);
    AddGroupSwitch(fields, "sliding.enabled", &Motor::sliding);
    AddGroupSwitch(fields, "movingPlatform.enabled", &Motor::movingPlatform);
    // Only settings are listed. State such as the velocity or the jump times stays out of reach of
    // the files.
    const std::pair<const char*, float Motor::Movement::*> movement[] = {
        {"maxForwardSpeed", &Motor::Movement::maxForwardSpeed},
        {"maxSidewaysSpeed", &Motor::Movement::maxSidewaysSpeed},
        {"maxBackwardsSpeed", &Motor::Movement::maxBackwardsSpeed},
        {"maxGroundAcceleration", &Motor::Movement::maxGroundAcceleration},
        {"maxAirAcceleration", &Motor::Movement::maxAirAcceleration},
        {"gravity", &Motor::Movement::gravity},
        {"maxFallSpeed", &Motor::Movement::maxFallSpeed}};
    const std::pair<const char*, float Motor::Jumping::*> jumping[] = {
        {"baseHeight", &Motor::Jumping::baseHeight},
        {"extraHeight", &Motor::Jumping::extraHeight},
        {"perpAmount", &Motor::Jumping::perpAmount},
        {"steepPerpAmount", &Motor::Jumping::steepPerpAmount}};
    const std::pair<const char*, float Motor::Sliding::*> sliding[] = {
        {"slidingSpeed", &Motor::Sliding::slidingSpeed},
        {"sidewaysControl", &Motor::Sliding::sidewaysControl},
        {"speedControl", &Motor::Sliding::speedControl}};
    for (const auto& [name, member] : movement) AddGroupFloat(fields, std::string("movement.") + name, &Motor::movement, member);
    for (const auto& [name, member] : jumping) AddGroupFloat(fields, std::string("jumping.") + name, &Motor::jumping, member);
    for (const auto& [name, member] : sliding) AddGroupFloat(fields, std::string("sliding.") + name, &Motor::sliding, member);
    return fields;
  }();
  return table;
}

}  // namespace gorvak
