/*
 * Lets the hero work a gun turret: each frame turns the whole turret by the look axis, fires,
 * checks for leaving and then points the gun at what the camera looks at. Since firing comes
 * before aiming, a shot uses the tilt and the hit found by the previous frame's Aim. Initialize
 * and Destroy pair up to switch the joystick layout to the turret's and back.
 */
#include "vehicles/TurretUserController.h"

#include <stdexcept>

#include "data/Data.h"
#include "data/GameData.h"
#include "platform/core/Interpolation.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "vehicles/ArmourGuns.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {

namespace {

// Both the reach of the aim ray and the distance of the point aimed at when it meets nothing.
constexpr float kRayLength = 1000.0f;

}  // namespace

void TurretUserController::Initialize() {
  turret_ = gameObject().GetComponent<Turret>();
  if (!turret_ || !turret_->turretData) throw std::runtime_error("no turret to man");
  continuesX = !GameData::Get().mobile;
  hitData = HitData{};
  ArmourGuns::JoystickSet("Turret");
}

void TurretUserController::Destroy() {
  ArmourGuns::JoystickSet("Normal");
  // Vehicle::AddController also calls Destroy when Initialize has thrown, so the turret or its
  // record may not be there.
  if (turret_ && turret_->turretData) ArmourGuns::SetLoop(data().aimingSound, false);
  VehicleInputController::Destroy();
}

void TurretUserController::Update() {
  if (Data::Get().pause || !turret_) return;
  deltaTime = Time::deltaTime();
  primaryFire = Input::GetButton("Fire1") || Input::GetAxis("Fire1 Joystick Trigger") > 0.0f;
  use = Input::GetButtonDown("Use");
  const float x = Input::GetAxis("Mouse X");
  ArmourGuns::Swing(transform(), x, continuesX, storedY, maxAngle, lerpFactor);
  ArmourGuns::SetLoop(data().aimingSound, x != 0.0f);
  Fire();
  if (use) {
    // ExitVehicle swaps in the empty controller and calls Destroy on this one, so nothing here may
    // run after it.
    turret_->ExitVehicle();  // this controller goes with it
    return;
  }
  Aim();
}

// Holding fire counts the reload down; letting go keeps what is left.
void TurretUserController::Fire() {
  if (!primaryFire) return;
  data().currentRof -= deltaTime;
  // The count is kept in the turret's record, not here, so a new driver takes over whatever reload
  // the last one left.
  if (data().currentRof >= 0.0f) return;
  data().currentRof = data().rof;
  // Counted up before the test, so from 0 the first shot is number 1 and leaves the second muzzle,
  // and the next is number 2 and leaves the first.
  ++currentBarrel;
  if (currentBarrel % 2 == 0) {
    Shoot(*data().muzzlePoint1, data().muzzleFlash1.get());
  } else {
    Shoot(*data().muzzlePoint2, data().muzzleFlash2.get());
  }
}

void TurretUserController::Aim() {
  const auto view = ArmourGuns::CameraView();
  // Without a view the gun keeps its tilt, and aimHit_ and hitData keep their last values.
  if (!view) return;
  const glm::vec3 origin = view->position + view->forward * RayLead();
  const auto hit = ArmourGuns::RayPastOwn(origin, view->forward, kRayLength,
                                          ProjectileManager::Get().projectileLayerMask, gameObject());
  aimHit_ = hit && hit->point != glm::vec3(0.0f);
  // With a clear view and a lead of 5 the gun points 1005 units ahead of the camera.
  const glm::vec3 aim = aimHit_ ? hit->point : origin + view->forward * kRayLength;
  data().barrel->transform().LookAt(aim);
  if (aimHit_) hitData = ProjectileManager::RayCastHitToHitData(*hit);
}

// A shot at the sky flies to the point it was aimed at with a fresh record:
// the last real hit stays in hitData but is never applied to a miss.
void TurretUserController::Shoot(GameObject& anAnchor, GameObject* aFlash) {
  ArmourGuns::ShotSound(data().sound, data().barrel.get(), turret_->key);
  ProjectileManager::Get().AddProjectile(data().projectile, anAnchor.transform().position(),
                                         data().barrel->transform().forward(), aimHit_ ? hitData : HitData{}, nullptr,
                                         nullptr);
  ArmourGuns::PlayFlash(aFlash);
}

}  // namespace gorvak
