#include "vehicles/HelicopterAIController.h"

#include <algorithm>

#include "data/Data.h"
#include "data/SceneExtensions.h"
#include "missions/TargetManager.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Interpolation.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/AircraftAI.h"
#include "vehicles/AircraftFittings.h"
#include "vehicles/Helicopter.h"
#include "weapons/HitData.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {

namespace {

// The rotor spins up by this much a frame to this top speed before the climb.
constexpr float kRotorStep = 6.0f;
constexpr float kRotorTop = 1200.0f;
constexpr float kClimbHeight = 25.0f;
constexpr int kBurst = 5;
constexpr int kBurstsBeforeMoving = 2;
constexpr float kRest = 3.0f;
// A leg between two points takes two seconds; closer than this it has arrived.
constexpr float kLegRate = 0.5f;
constexpr float kArrival = 1.0f;
// The body dips its nose this far towards the target.
constexpr float kNoseDown = 30.0f;
// The guns look no further down or up than this (the y of their direction).
constexpr float kLowestAim = -0.3f;
constexpr float kHighestAim = 0.7f;
constexpr int kFlashParticles = 20;
constexpr const char* kGunSound = "Weapons/M4Fire";

float AngleBetween(const glm::quat& a, const glm::quat& b) {
  const float dot = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
  return glm::degrees(2.0f * std::acos(dot));
}

}  // namespace

void HelicopterAIController::Initialize() {
  helicopter_ = gameObject().GetComponent<Helicopter>();
  Helicopter* helicopter = helicopter_.get();
  if (!helicopter) return;
  if (Rigidbody* body = helicopter->helicopterData.rigidBody.get()) {
    body->SetDrag(2.0f);
    body->SetAngularDrag(2.0f);
    body->SetFreezeRotation(true);
    body->SetUseGravity(false);
  }
  helicopter->SetRotorSoundOn(true);
}

std::string HelicopterAIController::StateName() const { return std::string(EnumName(state)); }

glm::vec3 HelicopterAIController::OwnPosition() const { return transform().position(); }

void HelicopterAIController::Update() {
  Helicopter* helicopter = helicopter_.get();
  if (!helicopter || Data::Get().pause) return;
  targetData = TargetManager::GetTargetData(gameObject());
  if (!targetData.target) return;
  deltaTime = Time::deltaTime();
  HelicopterData& data = helicopter->helicopterData;
  data.currentRof -= deltaTime;
  switch (state) {
    case State::LIFTOFF: LiftOff(*helicopter); break;
    case State::IDLE:
      if (targetData.distance <= data.idleToAimRange) state = State::AIM;
      break;
    case State::AIM:
      AimAI(*helicopter);
      if (targetData.distance > data.idleToAimRange) state = State::IDLE;
      break;
    case State::FIRE: FireBurst(*helicopter); break;
    case State::COOLDOWN:
      cooldownTimer -= deltaTime;
      if (cooldownTimer <= 0.0f) {
        cooldown = kBurst;
        cooldownTimer = kRest;
        state = State::IDLE;
      }
      break;
    case State::MOVING: Move(*helicopter); break;
    case State::INACTIVE: break;
  }
}

void HelicopterAIController::LiftOff(Helicopter& aHelicopter) {
  HelicopterData& data = aHelicopter.helicopterData;
  if (data.rotorSpeed < kRotorTop) {
    data.rotorSpeed += kRotorStep;
    data.baseHeight = OwnPosition().y + kClimbHeight;
    return;
  }
  if (OwnPosition().y < data.baseHeight) {
    AircraftFittings::PlaceAt(gameObject(), data.rigidBody.get(), AircraftAI::ClimbStep(OwnPosition(), deltaTime));
    return;
  }
  SetPositions();
  state = State::IDLE;
}

void HelicopterAIController::FireBurst(Helicopter& aHelicopter) {
  HelicopterData& data = aHelicopter.helicopterData;
  if (GameObject* barrel = data.barrel.get()) barrel->transform().LookAt(targetData.position);
  Fire(aHelicopter, data.muzzleFlash1.get());
  Fire(aHelicopter, data.muzzleFlash2.get());
  --cooldown;
  data.currentRof = data.rof;
  if (cooldown > 0) {
    state = State::AIM;
    return;
  }
  state = State::COOLDOWN;
  ++fired;
  if (fired == kBurstsBeforeMoving) {
    clearPath = false;
    startPosition = OwnPosition();
    state = State::MOVING;
  }
}

void HelicopterAIController::Move(Helicopter& aHelicopter) {
  if (!clearPath) CalculateNewPosition();
  if (!clearPath) return;
  movementTimer += deltaTime * kLegRate;
  const glm::vec3 goal = movingPositions[static_cast<std::size_t>(currentPosition)];
  AircraftFittings::PlaceAt(gameObject(), aHelicopter.helicopterData.rigidBody.get(),
                            Lerp(startPosition, goal, movementTimer));
  AimAI(aHelicopter);
  if (glm::distance(OwnPosition(), goal) < kArrival) {
    movementTimer = 0.0f;
    fired = 0;
    cooldown = kBurst;
    cooldownTimer = kRest;
    state = State::IDLE;
  }
}

void HelicopterAIController::AimAI(Helicopter& aHelicopter) {
  HelicopterData& data = aHelicopter.helicopterData;
  GameObject* body = data.body.get();
  GameObject* barrel = data.barrel.get();
  if (!body || !barrel) return;
  const float blend = data.aimSpeed * deltaTime;
  Transform& hull = body->transform();
  const glm::vec3 hullAt = hull.position();
  const glm::vec3 flat = NormalizeOrZero(glm::vec3(targetData.position.x, hullAt.y, targetData.position.z) - hullAt);
  const glm::quat heading = LookRotationOr(flat, hull.rotation());
  const glm::quat goal = heading * EulerDegreesToQuat(glm::vec3(kNoseDown, 0.0f, 0.0f));
  hull.SetRotation(Slerp(hull.rotation(), goal, blend));

  const glm::vec3 direction = NormalizeOrZero(targetData.position - barrel->transform().position());
  const float elevation = std::clamp(direction.y, kLowestAim, kHighestAim);
  const glm::vec3 forward = hull.forward();
  const glm::quat barrelGoal =
      LookRotationOr(glm::vec3(forward.x, elevation, forward.z), barrel->transform().rotation());
  barrel->transform().SetRotation(Slerp(barrel->transform().rotation(), barrelGoal, blend));

  // The guns' goal against the body's own turn: the guns look down on the
  // target, so the tolerance must take in that dip.
  if (AngleBetween(barrelGoal, hull.rotation()) < data.aimToFireAngle && state == State::AIM &&
      data.currentRof <= 0.0f) {
    state = State::FIRE;
  }
}

void HelicopterAIController::Fire(Helicopter& aHelicopter, GameObject* aMuzzleFlash) {
  if (!aMuzzleFlash) return;
  HelicopterData& data = aHelicopter.helicopterData;
  GameObject* barrel = data.barrel.get();
  AircraftFittings::PlayShotSound(kGunSound, barrel);
  const glm::vec3 forward = barrel ? barrel->transform().forward() : aMuzzleFlash->transform().forward();
  ProjectileManager::Get().AddProjectile(data.projectile, aMuzzleFlash->transform().position(), forward, HitData{});
  GameObjectExtensions::EmitInChildren(*aMuzzleFlash, kFlashParticles);
}

void HelicopterAIController::SetPositions() { movingPositions = AircraftAI::MovingPositions(OwnPosition()); }

void HelicopterAIController::CalculateNewPosition() {
  currentPosition = (currentPosition + 1) % static_cast<int>(movingPositions.size());
  const glm::vec3 own = OwnPosition();
  const glm::vec3 point = movingPositions[static_cast<std::size_t>(currentPosition)];
  // The ray starts a metre out along the way.
  clearPath = AircraftAI::PathIsClear(gameObject(), own + NormalizeOrZero(point - own), point);
}

}  // namespace gorvak
