/*
 * Moves a helicopter by setting its position frame by frame instead of pushing it with forces, and
 * turns hull and guns towards a target. The functions keep no state: rotor speed, base height and
 * leg time belong to the caller and come in by reference. HoldForHover belongs first, since
 * gravity would otherwise pull the body off the height it is placed at. LiftOff then runs until it
 * returns true, after which FlyLeg and TurnTowards can run in the same frame.
 */
#include "vehicles/AircraftAI.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Interpolation.h"
#include "platform/core/Transform.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/AircraftFittings.h"

namespace gorvak::AircraftAI {

namespace {

constexpr float kCircleStep = 25.0f;
constexpr float kClimbReach = 25.0f;
constexpr float kClimbRate = 0.25f;
constexpr float kClimbHeight = 25.0f;
constexpr float kHoverDrag = 2.0f;
// A leg between two points takes two seconds; closer than this it has arrived.
constexpr float kLegRate = 0.5f;
constexpr float kArrival = 1.0f;
// The body dips its nose this far towards the target.
constexpr float kNoseDown = 30.0f;
// The guns look no further down or up than this (the y of their direction).
constexpr float kLowestAim = -0.3f;
constexpr float kHighestAim = 0.7f;

}  // namespace

void HoldForHover(Rigidbody* body) {
  if (!body) return;
  body->SetDrag(kHoverDrag);
  body->SetAngularDrag(kHoverDrag);
  body->SetFreezeRotation(true);
  body->SetUseGravity(false);
}

bool LiftOff(GameObject& root, Rigidbody* body, float& rotorSpeed, float& baseHeight, RotorSpinUp spin,
             float deltaTime) {
  const glm::vec3 own = root.transform().position();
  // The height to climb to is rewritten while the rotor spins up and then stays fixed, so the
  // climb has an end. A step of 0.1 and a top of 20 take about 200 frames, whatever their length.
  if (rotorSpeed < spin.top) {
    rotorSpeed += spin.step;
    baseHeight = own.y + kClimbHeight;
    return false;
  }
  if (own.y < baseHeight) {
    AircraftFittings::PlaceAt(root, body, ClimbStep(own, deltaTime));
    return false;
  }
  return true;
}

std::array<glm::vec3, 5> MovingPositions(const glm::vec3& aCentre) {
  return {aCentre, aCentre + glm::vec3(kCircleStep, 0, 0), aCentre + glm::vec3(0, 0, kCircleStep),
          aCentre + glm::vec3(-kCircleStep, 0, 0), aCentre + glm::vec3(0, 0, -kCircleStep)};
}

bool PathIsClear(const GameObject& aCaster, const glm::vec3& aFrom, const glm::vec3& aTo) {
  const glm::vec3 direction = NormalizeOrZero(aTo - aFrom);
  if (direction == glm::vec3(0.0f)) return true;
  RaycastHit hit;
  return !AircraftFittings::AimRay(aCaster, aFrom, direction, glm::distance(aFrom, aTo), hit);
}

glm::vec3 ClimbStep(const glm::vec3& aPosition, float aDeltaTime) {
  return Lerp(aPosition, aPosition + glm::vec3(0.0f, kClimbReach, 0.0f), aDeltaTime * kClimbRate);
}

bool FlyLeg(GameObject& root, Rigidbody* body, const glm::vec3& start, const glm::vec3& end, float& legTime,
            float deltaTime) {
  // The caller zeroes legTime before a new leg and keeps start unchanged during it. A 25 m leg
  // counts as arrived once legTime passes 0.96, after about 1.92 seconds.
  legTime += deltaTime * kLegRate;
  AircraftFittings::PlaceAt(root, body, Lerp(start, end, legTime));
  return glm::distance(root.transform().position(), end) < kArrival;
}

AimGoals TurnTowards(Transform& hull, Transform& guns, const glm::vec3& target, float blend) {
  const glm::vec3 hullAt = hull.position();
  const glm::vec3 flat = NormalizeOrZero(glm::vec3(target.x, hullAt.y, target.z) - hullAt);
  const glm::quat hullGoal =
      LookRotationOr(flat, hull.rotation()) * EulerDegreesToQuat(glm::vec3(kNoseDown, 0.0f, 0.0f));
  hull.SetRotation(Slerp(hull.rotation(), hullGoal, blend));

  const glm::vec3 direction = NormalizeOrZero(target - guns.position());
  const float elevation = std::clamp(direction.y, kLowestAim, kHighestAim);
  // Read after the hull has turned, so the guns follow its new heading. With the hull dipped 30
  // degrees the level part of forward is about 0.87, so an elevation of -0.3 points the guns some
  // 19 degrees down.
  const glm::vec3 forward = hull.forward();
  const glm::quat gunsGoal = LookRotationOr(glm::vec3(forward.x, elevation, forward.z), guns.rotation());
  guns.SetRotation(Slerp(guns.rotation(), gunsGoal, blend));
  return {hullGoal, gunsGoal};
}

float AngleBetween(const glm::quat& a, const glm::quat& b) {
  // A quaternion and its negative are the same turn, hence the abs. Rounding can lift the dot
  // product above 1, where acos returns NaN, hence the min.
  const float dot = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
  return glm::degrees(2.0f * std::acos(dot));
}

}  // namespace gorvak::AircraftAI
