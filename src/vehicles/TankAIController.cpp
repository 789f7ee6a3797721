/*
 * Runs an enemy tank as a state machine, one step per frame. IDLE waits for range, AIM turns the
 * gun until it bears and is loaded, and FIRE shoots once and returns to AIM until the salvo is
 * spent. COOLDOWN then drives the hull and refills the salvo before going back to IDLE. The reload
 * time in the tank's data runs down in every state.
 */
#include "vehicles/TankAIController.h"

#include <stdexcept>

#include "data/Data.h"
#include "missions/TargetManager.h"
#include "platform/core/Interpolation.h"
#include "platform/core/Time.h"
#include "vehicles/ArmourGuns.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {

namespace {

// Indexed by the State value, so the order must match the enum.
constexpr std::string_view kStateNames[] = {"INACTIVE", "IDLE", "AIM", "FIRE", "COOLDOWN"};
constexpr int kSalvo = 5;
constexpr float kDriveAcceleration = 10.0f;  // m/s² along the hull
constexpr float kLaterDrive = 10.0f;         // seconds of every drive after the first

}  // namespace

void TankAIController::Initialize() {
  tank_ = gameObject().GetComponent<Tank>();
  // data() dereferences tankData unchecked, so the tank must have been set up first.
  if (!tank_ || !tank_->tankData) throw std::runtime_error("no tank to drive");
}

std::string TankAIController::StateName() const { return std::string(kStateNames[static_cast<std::size_t>(state)]); }

void TankAIController::Update() {
  if (!tank_ || !BeginFrame()) return;
  data().currentRof -= deltaTime;
  switch (state) {
    case State::INACTIVE: break;
    case State::IDLE:
      if (targetData.distance <= data().idleToAimRange) state = State::AIM;
      break;
    case State::AIM:
      // With a range above 8 m, a target this close makes the state alternate between IDLE and AIM
      // while the turret stays still.
      if (targetData.distance < kTooClose) {
        state = State::IDLE;
        break;
      }
      Aim();
      // Tested after Aim, so leaving the range cancels a shot Aim has just cleared.
      if (targetData.distance > data().idleToAimRange) state = State::IDLE;
      break;
    case State::FIRE:
      Fire();
      data().currentRof = data().rof;
      // From 5, the first four shots leave 4 to 1 and return to AIM; the fifth reaches 0.
      if (--cooldown > 0) {
        state = State::AIM;
      } else {
        ArmourGuns::SetLoop(data().aimingSound, true);
        state = State::COOLDOWN;
      }
      break;
    case State::COOLDOWN: CoolDown(); break;
  }
}

void TankAIController::Aim() {
  const float share = data().aimSpeed * deltaTime;
  Transform& turret = data().turret->transform();
  const glm::quat goal = ArmourGuns::AimHead(turret, targetData.position, share);
  ArmourGuns::TiltGun(data().barrel->transform(), turret, targetData.position, share);
  // OnTarget is handed the aiming loop, so it stands first: behind the currentRof test it would be
  // skipped during the reload.
  if (ArmourGuns::OnTarget(goal, turret, data().aimToFireAngle, data().aimingSound) && data().currentRof < 0.0f) {
    state = State::FIRE;
  }
}

void TankAIController::Fire() {
  ArmourGuns::ShotSound(data().sound, data().barrel.get(), tank_->key);
  ProjectileManager::Get().AddProjectile(data().projectile, data().muzzlePoint->transform().position(),
                                         data().barrel->transform().forward(), HitData{}, nullptr, &gameObject());
  ArmourGuns::PlayFlash(data().muzzleFlash1.get());
}

// The turret swings back over the hull while the tank drives off, forwards
// and backwards in turn; the push is added each frame for the frame's time.
void TankAIController::CoolDown() {
  Transform& turret = data().turret->transform();
  const glm::quat hull = tank_->vehicle ? tank_->vehicle->transform().rotation() : transform().rotation();
  // With an aimSpeed of 2 and a 0.02 s frame this closes 4% of the angle left, so the swing slows
  // near the hull's heading.
  turret.SetRotation(Slerp(turret.rotation(), hull, data().aimSpeed * deltaTime));
  if (ArmourGuns::Angle(turret.rotation(), hull) < data().aimToFireAngle)
    ArmourGuns::SetLoop(data().aimingSound, false);
  driveTimer -= deltaTime;
  if (Rigidbody* body = data().rigidBody.get()) {
    // VelocityChange ignores mass: a 0.02 s frame adds 0.2 m/s.
    body->AddForce(transform().forward() * (kDriveAcceleration * static_cast<float>(driveDirection) * deltaTime),
                   ForceMode::VelocityChange);
  }
  ArmourGuns::SetLoop(data().drivingSound, true);
  if (driveTimer <= 0.0f) {
    ArmourGuns::SetLoop(data().drivingSound, false);
    driveTimer = kLaterDrive;
    driveDirection = -driveDirection;
    // Left at 0, the next salvo would end after one shot.
    cooldown = kSalvo;
    state = State::IDLE;
  }
}

}  // namespace gorvak
