/*
 * Runs an enemy gunship as a state machine, one step for each unpaused frame that has a target.
 * Update refreshes the target and the frame time, which the handlers share, then acts on the
 * current state. The usual round is IDLE, AIM, FIRE and back to AIM until the burst is spent, then
 * COOLDOWN or MOVING, both of which end in IDLE. LiftOff has to finish first, since it fills the
 * points that Move flies between.
 */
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

// The rotor spins up by 6 a frame to 1200 (degrees a second) before the climb.
constexpr AircraftAI::RotorSpinUp kSpinUp{6.0f, 1200.0f};
constexpr int kBurst = 5;
constexpr int kBurstsBeforeMoving = 2;
// Seconds; only the first rest is shorter, as cooldownTimer starts at 2.
constexpr float kHelicopterRest = 3.0f;
constexpr int kHelicopterFlashParticles = 20;
constexpr const char* kGunSound = "Weapons/M4Fire";

}  // namespace

void HelicopterAIController::Initialize() {
  helicopter_ = gameObject().GetComponent<Helicopter>();
  Helicopter* helicopter = helicopter_.get();
  if (!helicopter) return;
  AircraftAI::HoldForHover(helicopter->helicopterData.rigidBody.get());
  helicopter->SetRotorSoundOn(true);
}

std::string HelicopterAIController::StateName() const { return std::string(EnumName(state)); }

glm::vec3 HelicopterAIController::OwnPosition() const { return transform().position(); }

void HelicopterAIController::Update() {
  Helicopter* helicopter = helicopter_.get();
  if (!helicopter || Data::Get().pause) return;
  targetData = TargetManager::GetTargetData(gameObject());
  // Without a target everything stops here, the climb and the timers included.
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
      // Tested after AimAI, so a target out of range cancels a FIRE chosen in the same frame.
      if (targetData.distance > data.idleToAimRange) state = State::IDLE;
      break;
    case State::FIRE: FireBurst(*helicopter); break;
    case State::COOLDOWN:
      cooldownTimer -= deltaTime;
      if (cooldownTimer <= 0.0f) {
        cooldown = kBurst;
        cooldownTimer = kHelicopterRest;
        state = State::IDLE;
      }
      break;
    case State::MOVING: Move(*helicopter); break;
    case State::INACTIVE: break;
  }
}

void HelicopterAIController::LiftOff(Helicopter& aHelicopter) {
  HelicopterData& data = aHelicopter.helicopterData;
  if (!AircraftAI::LiftOff(gameObject(), data.rigidBody.get(), data.rotorSpeed, data.baseHeight, kSpinUp, deltaTime)) {
    return;
  }
  // Taken once, when the climb is done, so later moves do not shift the points.
  SetPositions();
  state = State::IDLE;
}

// Fires one pair of shots, then goes back to AIM, so each pair needs a good aim and a run-down
// currentRof. From a cooldown of 5, four calls return to AIM and the fifth reaches 0 and ends the
// burst.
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
  // After the second burst MOVING replaces the COOLDOWN set just above, so there is no rest before
  // the flight.
  if (fired == kBurstsBeforeMoving) {
    clearPath = false;
    startPosition = OwnPosition();
    state = State::MOVING;
  }
}

void HelicopterAIController::Move(Helicopter& aHelicopter) {
  // One point is tried per frame; if the way is blocked the gunship neither flies nor turns, and
  // tries the next point a frame later.
  if (!clearPath) CalculateNewPosition();
  if (!clearPath) return;
  const bool arrived =
      AircraftAI::FlyLeg(gameObject(), aHelicopter.helicopterData.rigidBody.get(), startPosition,
                         movingPositions[static_cast<std::size_t>(currentPosition)], movementTimer, deltaTime);
  AimAI(aHelicopter);
  if (arrived) {
    movementTimer = 0.0f;
    fired = 0;
    // The COOLDOWN state was skipped, so its resets are done here; without them the next burst
    // would start with no shots left.
    cooldown = kBurst;
    cooldownTimer = kHelicopterRest;
    state = State::IDLE;
  }
}

// Move calls this too, to keep facing the target in flight; the test for AIM below keeps it from
// breaking off the leg to fire.
void HelicopterAIController::AimAI(Helicopter& aHelicopter) {
  HelicopterData& data = aHelicopter.helicopterData;
  GameObject* body = data.body.get();
  GameObject* barrel = data.barrel.get();
  if (!body || !barrel) return;
  Transform& hull = body->transform();
  const AircraftAI::AimGoals goals =
      AircraftAI::TurnTowards(hull, barrel->transform(), targetData.position, data.aimSpeed * deltaTime);

  // The guns' goal against the body's own turn: the guns look down on the
  // target, so the tolerance must take in that dip.
  if (AircraftAI::AngleBetween(goals.guns, hull.rotation()) < data.aimToFireAngle && state == State::AIM &&
      data.currentRof <= 0.0f) {
    state = State::FIRE;
  }
}

void HelicopterAIController::Fire(Helicopter& aHelicopter, GameObject* aMuzzleFlash) {
  if (!aMuzzleFlash) return;
  HelicopterData& data = aHelicopter.helicopterData;
  GameObject* barrel = data.barrel.get();
  AircraftFittings::PlayShotSound(kGunSound, barrel);
  // Both shots take the mount's direction, so they fly parallel; the flash's own direction serves
  // only when there is no mount.
  const glm::vec3 forward = barrel ? barrel->transform().forward() : aMuzzleFlash->transform().forward();
  ProjectileManager::Get().AddProjectile(data.projectile, aMuzzleFlash->transform().position(), forward, HitData{});
  GameObjectExtensions::EmitInChildren(*aMuzzleFlash, kHelicopterFlashParticles);
}

void HelicopterAIController::SetPositions() { movingPositions = AircraftAI::MovingPositions(OwnPosition()); }

void HelicopterAIController::CalculateNewPosition() {
  // Steps round the ring of five: 0 goes to 1, and 4 goes back to 0.
  currentPosition = (currentPosition + 1) % static_cast<int>(movingPositions.size());
  const glm::vec3 own = OwnPosition();
  const glm::vec3 point = movingPositions[static_cast<std::size_t>(currentPosition)];
  // The ray starts a metre out along the way.
  clearPath = AircraftAI::PathIsClear(gameObject(), own + NormalizeOrZero(point - own), point);
}

}  // namespace gorvak
