/*
 * Lets the hero drive and fire a tank. Each frame UserInput reads the controls, fires and handles
 * getting out, and Aim then points the barrel, so a shot leaves before that frame's barrel aim.
 * Both go through the tank's data, which must exist before Initialize.
 */
#include "vehicles/TankUserController.h"

#include <stdexcept>

#include "data/Data.h"
#include "data/GameData.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "vehicles/ArmourGuns.h"
#include "vehicles/TankAim.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {

namespace {

constexpr float kShake = 5.0f;

}  // namespace

void TankUserController::Initialize() {
  tank_ = gameObject().GetComponent<Tank>();
  if (!tank_ || !tank_->tankData) throw std::runtime_error("no tank to drive");
  continuesX = !GameData::Get().mobile;
}

void TankUserController::Destroy() {
  // Tested because data() dereferences both.
  if (tank_ && tank_->tankData) StopLoops(data().drivingSound, data().aimingSound);
  VehicleInputController::Destroy();
}

void TankUserController::Update() {
  if (Data::Get().pause || !tank_) return;
  // After getting out this controller is gone, so nothing here may touch its members once
  // UserInput returns false.
  if (UserInput()) Aim();
}

bool TankUserController::UserInput() {
  ReadDriveAndTurret(data().turret->transform(), data().drivingSound, data().aimingSound);
  // The trigger reports as an axis, so the slightest pull counts as held.
  primaryFire = Input::GetButton("Fire1") || Input::GetAxis("Fire1 Joystick Trigger") > 0.0f;
  if (FiresWhileHeld(primaryFire, data().currentRof, data().rof, Time::deltaTime())) Fire();
  if (!use) return true;
  tank_->ExitVehicle();  // this controller goes with it
  return false;
}

void TankUserController::Aim() {
  // The barrel is passed as the hidden object so that it cannot stop the ray.
  const glm::vec3 point = TankAim::CameraAimPoint(*tank_, data().barrel.get());
  TankAim::PointBarrel(data().barrel->transform(), point);
}

void TankUserController::Fire() {
  ArmourGuns::ShotSound(data().sound, data().barrel.get(), tank_->key);
  ProjectileManager::Get().AddProjectile(data().projectile, data().muzzlePoint->transform().position(),
                                         data().barrel->transform().forward(), HitData{}, nullptr, &gameObject());
  ArmourGuns::PlayFlash(data().muzzleFlash1.get());
  ArmourGuns::Shake(kShake);
}

}  // namespace gorvak
