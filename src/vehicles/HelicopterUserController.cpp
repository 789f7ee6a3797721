/*
 * Turns the player's input into gunship flight, gunfire and aim, once per unpaused frame.
 * Initialize takes over the body and starts the rotor sound, and Leave undoes both. Each Update
 * reads the input first, because the steps after it work from the values read.
 */
#include "vehicles/HelicopterUserController.h"

#include "data/Data.h"
#include "data/GameData.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/AircraftControls.h"
#include "vehicles/Helicopter.h"

namespace gorvak {

void HelicopterUserController::Initialize() {
  helicopter_ = gameObject().GetComponent<Helicopter>();
  Helicopter* helicopter = helicopter_.get();
  if (!helicopter) return;
  AircraftControls::TakeControls(gameObject(), helicopter->helicopterData.rigidBody.get());
  helicopter->SetRotorSoundOn(true);
  continuesX = !GameData::Get().mobile;
}

void HelicopterUserController::Update() {
  Helicopter* helicopter = helicopter_.get();
  if (!helicopter || Data::Get().pause) return;
  deltaTime = Time::deltaTime();
  ReadInput();
  FireGuns(*helicopter);
  Turn(*helicopter);
  AimAtViewCentre(*helicopter);
  // Comes last, so a frame in which the player leaves still fires, turns and aims with the
  // helicopter in hand.
  if (use) Leave(*helicopter);
}

void HelicopterUserController::ReadInput() { AircraftControls::ReadFlightInput(*this); }

void HelicopterUserController::FireGuns(Helicopter& aHelicopter) {
  HelicopterData& data = aHelicopter.helicopterData;
  if (!FiresWhileHeld(primaryFire, data.currentRof, data.rof, deltaTime)) return;
  // The count rises before the choice: from 0 the first shot is number 1, odd, and leaves the
  // second flash; number 2 leaves the first. A missing flash still uses up its turn.
  ++currentBarrel;
  GameObject* flash = currentBarrel % 2 == 0 ? data.muzzleFlash1.get() : data.muzzleFlash2.get();
  if (flash) aHelicopter.Fire(*flash);
}

void HelicopterUserController::Turn(Helicopter& aHelicopter) {
  Rigidbody* body = aHelicopter.helicopterData.rigidBody.get();
  if (!body) return;
  AircraftControls::TurnWithMouse(*body, gameObject(), Input::GetAxis("Mouse X"), continuesX, storedY, maxAngle,
                                  lerpFactor);
}

void HelicopterUserController::AimAtViewCentre(Helicopter& aHelicopter) {
  aHelicopter.Aim(AircraftControls::ViewCentrePoint(gameObject(), rayHit));
}

void HelicopterUserController::Leave(Helicopter& aHelicopter) {
  HelicopterData& data = aHelicopter.helicopterData;
  // The body is released and the rotor stopped before ExitVehicle, which ends the player's hold on
  // the vehicle.
  AircraftControls::ReleaseControls(data.rigidBody.get());
  data.rotorSpeed = 0.0f;
  aHelicopter.SetRotorSoundOn(false);
  // Left in the air, it falls (damped by its own flight model).
  aHelicopter.ExitVehicle();
}

}  // namespace gorvak
