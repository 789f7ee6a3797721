#include "vehicles/MammothTankUserController.h"

#include <stdexcept>

#include "data/Data.h"
#include "data/GameData.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "vehicles/ArmourGuns.h"
#include "vehicles/TankAim.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {

namespace {

constexpr float kCannonShake = 12.0f;
constexpr float kLauncherShake = 8.0f;

}  // namespace

void MammothTankUserController::Initialize() {
  tank_ = gameObject().GetComponent<MammothTank>();
  if (!tank_ || !tank_->mammothTankData) throw std::runtime_error("no heavy tank to drive");
  World& world = World::Current();
  GameObject* target = world.Find(kGrenadeTargetName);
  grenadeTarget = target ? target : world.CreateObject(kGrenadeTargetName);
  continuesX = !GameData::Get().mobile;
}

void MammothTankUserController::Destroy() {
  if (tank_ && tank_->mammothTankData) {
    ArmourGuns::SetLoop(data().drivingSound, false);
    ArmourGuns::SetLoop(data().aimingSound, false);
  }
  VehicleInputController::Destroy();
}

void MammothTankUserController::Update() {
  if (Data::Get().pause || !tank_) return;
  deltaTime = Time::deltaTime();
  if (UserInput()) Aim();
}

bool MammothTankUserController::UserInput() {
  horAxis = Input::GetAxis("Horizontal");
  verAxis = Input::GetAxis("Vertical");
  horAxisAsBool = Input::GetButton("Horizontal");
  verAxisAsBool = Input::GetButton("Vertical");
  primaryFire = Input::GetButton("Fire1") || Input::GetAxis("Fire1 Joystick Trigger") > 0.0f;
  secondaryFire = Input::GetButton("Fire2") || Input::GetAxis("Fire2 Joystick Trigger") > 0.0f;
  use = Input::GetButtonDown("Use");
  ArmourGuns::SetLoop(data().drivingSound, horAxis != 0.0f || verAxis != 0.0f);
  const float mx = Input::GetAxis("Mouse X");
  ArmourGuns::Swing(data().turret->transform(), mx, continuesX, storedY, maxAngle, lerpFactor);
  ArmourGuns::SetLoop(data().aimingSound, mx != 0.0f);
  // Each weapon keeps its own reload; letting go of its button reloads it.
  if (primaryFire) {
    data().currentRof -= deltaTime;
    if (data().currentRof < 0.0f) {
      ++currentBarrel1;
      data().currentRof = data().rof;
      if (currentBarrel1 % 2 == 0) {
        Fire1(*data().muzzlePoints[0], data().muzzleFlash1.get());
      } else {
        Fire1(*data().muzzlePoints[1], data().muzzleFlash2.get());
      }
    }
  } else {
    data().currentRof = 0.0f;
  }
  if (secondaryFire) {
    data().currentRof2 -= deltaTime;
    if (data().currentRof2 < 0.0f) {
      data().currentRof2 = data().rof2;
      ++currentBarrel2;
      if (currentBarrel2 % 2 == 0) {
        Fire2(*data().muzzlePoints[2], data().muzzleFlash3.get(), grenadeTarget.get());
      } else {
        Fire2(*data().muzzlePoints[3], data().muzzleFlash4.get(), grenadeTarget.get());
      }
    }
  } else {
    data().currentRof2 = 0.0f;
  }
  if (!use) return true;
  tank_->ExitVehicle();  // this controller goes with it
  return false;
}

// As the tank's aim, with the barrels left on their layer; the point also
// marks where the grenades go.
void MammothTankUserController::Aim() {
  const glm::vec3 point = TankAim::CameraAimPoint(*tank_, nullptr);
  TankAim::PointBarrel(data().barrel->transform(), point);
  if (GameObject* target = grenadeTarget.get()) target->transform().SetPosition(point);
}

void MammothTankUserController::Fire1(GameObject& anAnchor, GameObject* aFlash) {
  ArmourGuns::ShotSound(data().sound, data().barrel.get(), tank_->key);
  ProjectileManager::Get().AddProjectile(data().projectile, anAnchor.transform().position(),
                                         data().barrel->transform().forward(), HitData{}, nullptr);
  ArmourGuns::PlayFlash(aFlash);
  ArmourGuns::Shake(kCannonShake);
}

void MammothTankUserController::Fire2(GameObject& anAnchor, GameObject* aFlash, GameObject* aTarget) {
  ArmourGuns::ShotSound(data().sound2, data().launcher.get(), tank_->key);
  ProjectileManager::Get().AddProjectile(data().projectile2, anAnchor.transform().position(),
                                         data().barrel->transform().forward(), HitData{}, aTarget, &gameObject());
  ArmourGuns::PlayFlash(aFlash);
  ArmourGuns::Shake(kLauncherShake);
}

}  // namespace gorvak
