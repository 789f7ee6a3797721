/*
 * Lets the player drive and fight with the heavy tank. Each unpaused frame UserInput reads the
 * controls, fires whichever weapons are ready and handles leaving; then Aim points the barrels at
 * the spot under the camera and moves the grenade target there. Shots therefore go off before the
 * frame's new aim is set.
 */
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
  // An existing marker of this name is used again, so taking the controls repeatedly does not pile
  // up markers.
  GameObject* target = world.Find(kGrenadeTargetName);
  grenadeTarget = target ? target : world.CreateObject(kGrenadeTargetName);
  continuesX = !GameData::Get().mobile;
}

void MammothTankUserController::Destroy() {
  // The loops belong to the tank and would play on without this controller, so they are stopped
  // here if the tank still exists.
  if (tank_ && tank_->mammothTankData) StopLoops(data().drivingSound, data().aimingSound);
  VehicleInputController::Destroy();
}

void MammothTankUserController::Update() {
  if (Data::Get().pause || !tank_) return;
  deltaTime = Time::deltaTime();
  // False means the player has just left and this controller is on its way out, so nothing more
  // may be done with the tank.
  if (UserInput()) Aim();
}

bool MammothTankUserController::UserInput() {
  ReadDriveAndTurret(data().turret->transform(), data().drivingSound, data().aimingSound);
  primaryFire = Input::GetButton("Fire1") || Input::GetAxis("Fire1 Joystick Trigger") > 0.0f;
  secondaryFire = Input::GetButton("Fire2") || Input::GetAxis("Fire2 Joystick Trigger") > 0.0f;
  // Each weapon keeps its own reload; the guns and the tubes each fire in turn.
  if (FiresWhileHeld(primaryFire, data().currentRof, data().rof, deltaTime)) {
    // The count rises before the test, so an even result takes the first gun and an odd one the
    // second: 1 becomes 2 and picks muzzle 0, then 3 picks muzzle 1. The tubes keep a count of
    // their own.
    const bool first = ++currentBarrel1 % 2 == 0;
    Fire1(*data().muzzlePoints[first ? 0 : 1], first ? data().muzzleFlash1.get() : data().muzzleFlash2.get());
  }
  if (FiresWhileHeld(secondaryFire, data().currentRof2, data().rof2, deltaTime)) {
    const bool first = ++currentBarrel2 % 2 == 0;
    Fire2(*data().muzzlePoints[first ? 2 : 3], first ? data().muzzleFlash3.get() : data().muzzleFlash4.get(),
          grenadeTarget.get());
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
  // Fires the projectile named in the settings, along the cannon's direction; the marker that Aim
  // moves goes along as the target.
  ProjectileManager::Get().AddProjectile(data().projectile2, anAnchor.transform().position(),
                                         data().barrel->transform().forward(), HitData{}, aTarget, &gameObject());
  ArmourGuns::PlayFlash(aFlash);
  ArmourGuns::Shake(kLauncherShake);
}

}  // namespace gorvak
