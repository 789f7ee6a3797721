/*
 * Turns the player's input into rotation and force on the jet's rigidbody and into shots. Update
 * counts both weapon timers down, reads the input into members, then lets Steer, Thrust and the
 * two weapon methods act on them in that order. Thrust leaves working out the force to the
 * functions of FlightModel. Pressing "Use" hands the body back to gravity and ends the frame
 * before the weapons. Initialize and Destroy switch the touch layout to the plane's and back.
 */
#include "vehicles/F22UserController.h"

#include "camera/CameraManager.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "data/GenericFunctionsScript.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "startup/Scripts.h"
#include "vehicles/AircraftFittings.h"
#include "vehicles/F22.h"
#include "vehicles/FlightModel.h"
#include "weapons/HitData.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {

namespace {

// The steering rates fall to a quarter each frame once released.
constexpr float kRateDecay = 0.25f;
constexpr float kPitchRate = 1.0f;
constexpr float kRollRate = 1.5f;
// Missiles leave along the view, tilted slightly upwards (not normalised).
const glm::vec3 kMissileLift(0.0f, 0.05f, 0.0f);
constexpr float kGlideDrag = 0.5f;

// The touch joysticks' layout while flying (the interface decides; nothing
// happens without one that knows it).
void SetJoystickSet(const char* aSet) {
  if (!GameData::Get().mobile) return;
  if (Behaviour* interface = Scripts::Get().interfaceScript.get()) interface->CallOperation("UpdateJoystickSet", aSet);
}

}  // namespace

void F22UserController::Initialize() {
  jet_ = gameObject().GetComponent<F22>();
  F22* jet = jet_.get();
  if (!jet) return;
  // Upright, through its object: the body takes the pose at its next step,
  // wherever it was placed since its last one.
  transform().SetRotation(EulerDegreesToQuat(glm::vec3(0.0f, transform().eulerAngles().y, 0.0f)));
  if (Rigidbody* body = jet->f22Data.rigidBody.get()) {
    body->SetUseGravity(false);
    // Physics may not turn the jet, so collisions do not spin it; Steer sets the rotation itself.
    body->SetFreezeRotation(true);
  }
  jet->ActivateRearThrust();
  jet->SetEngineSoundOn(true);
  SetJoystickSet("Plane");
}

void F22UserController::Destroy() {
  SetJoystickSet("Normal");
  VehicleInputController::Destroy();
}

void F22UserController::Update() {
  F22* jet = jet_.get();
  if (!jet || Data::Get().pause) return;
  deltaTime = Time::deltaTime();
  F22Data& data = jet->f22Data;
  // Missiles and bombs each have their own timer, so firing one does not delay the other.
  data.currentRof -= deltaTime;
  currentRof2 -= deltaTime;
  AircraftFittings::SetLoopPitch(data.flyingSound, multiply);
  ReadInput();
  Steer(*jet);
  Thrust(*jet);
  if (use) {
    // Nothing fires after the pilot has left.
    Leave(*jet);
    return;
  }
  FireMissiles(*jet);
  DropBomb(*jet);
}

void F22UserController::ReadInput() {
  horAxis = Input::GetAxis("Horizontal");
  verAxis = Input::GetAxis("Vertical");
  // A stick or touch axis counts as held even when its button is not down.
  horAxisAsBool = Input::GetButton("Horizontal") || horAxis != 0.0f;
  verAxisAsBool = Input::GetButton("Vertical") || verAxis != 0.0f;
  primaryFire = Input::GetButton("Fire1") || Input::GetAxis("Fire1 Joystick Trigger") > 0.0f;
  secondaryFire = Input::GetButton("Fire2") || Input::GetAxis("Fire2 Joystick Trigger") > 0.0f;
  boost = Input::GetButton("Jump");
  brake = Input::GetButton("Crouch");
  use = Input::GetButtonDown("Use");
}

void F22UserController::Steer(F22& aJet) {
  rotX *= kRateDecay;
  rotY *= kRateDecay;
  // Only the sign of the axis matters: a slight push turns at the full rate, and a held button
  // with an axis of 0 counts as positive.
  if (verAxisAsBool) rotY = verAxis >= 0.0f ? kPitchRate : -kPitchRate;
  if (horAxisAsBool) rotX = horAxis >= 0.0f ? -kRollRate : kRollRate;
  Rigidbody* body = aJet.f22Data.rigidBody.get();
  if (!body) return;
  const glm::quat pitch = glm::angleAxis(glm::radians(rotY), glm::vec3(1, 0, 0));
  const glm::quat roll = glm::angleAxis(glm::radians(rotX), glm::vec3(0, 0, 1));
  // Multiplying on the right turns the jet about its own axes, not the world's.
  body->MoveRotation(transform().rotation() * pitch * roll);
}

void F22UserController::Thrust(F22& aJet) {
  Rigidbody* body = aJet.f22Data.rigidBody.get();
  if (!body) return;
  const glm::vec3 local = transform().InverseTransformDirection(body->velocity());
  // With maxSpeed 65 the target is 65, 100 with boost or 30 with brake. At a forward speed of 40
  // and no button the thrust is 2 * (65 - 40) = 50 times the mass.
  body->AddRelativeForce(JetThrustForce(JetTargetSpeed(maxSpeed, boost, brake), local, body->mass()));
}

void F22UserController::Leave(F22& aJet) {
  if (Rigidbody* body = aJet.f22Data.rigidBody.get()) {
    body->SetDrag(kGlideDrag);
    body->SetAngularDrag(kGlideDrag);
    // Lifts the rotation freeze from Initialize so the jet can tumble once left.
    body->SetConstraints(RigidbodyConstraints::None);
    body->SetUseGravity(true);
  }
  aJet.SetEngineSoundOn(false);
  aJet.DeactivateRearThrust();
  aJet.ExitVehicle();
}

void F22UserController::FireMissiles(F22& aJet) {
  F22Data& data = aJet.f22Data;
  if (!primaryFire || data.currentRof >= 0.0f) return;
  data.currentRof = data.rof;
  const Handle<GameObject>* rails[] = {&data.muzzleFlash1, &data.muzzleFlash2, &data.muzzleFlash3, &data.muzzleFlash4};
  GameObject* rail = rails[currentLauncher - 1]->get();
  // Runs 1, 2, 3, 4 and back to 1, as 4 % 4 + 1 is 1; the index above takes one off.
  currentLauncher = currentLauncher % 4 + 1;
  // The wait and the rail's turn are already used up here, so a missing rail costs a shot without
  // a sound.
  if (!rail) return;
  const GameObject* camera = CameraManager::Get().activeCamera.get();
  const glm::vec3 view = camera ? camera->transform().forward() : transform().forward();
  const glm::vec3 eye = camera ? camera->transform().position() : transform().position();
  AircraftFittings::PlayShotSound(data.sound, data.barrel.get());
  // On a level view the lift raises the path by about 3 degrees, while the target is searched
  // along the view itself.
  ProjectileManager::Get().AddProjectile(data.projectile, rail->transform().position(), view + kMissileLift, HitData{},
                                         aJet.MissileTarget(eye, view), &gameObject());
}

void F22UserController::DropBomb(F22& aJet) {
  F22Data& data = aJet.f22Data;
  if (!secondaryFire || currentRof2 >= 0.0f) return;
  currentRof2 = rof2;
  AircraftFittings::PlayShotSound(data.sound2, data.barrel.get());
  const GameObject* body = data.turret.get();
  const Transform& from = body ? body->transform() : transform();
  ProjectileManager::Get().AddProjectile(data.projectile2, from.position(), from.forward(), HitData{},
                                         aJet.BombTarget(), &gameObject());
}

}  // namespace gorvak
