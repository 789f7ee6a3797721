/*
 * Turns the player's input into flight, aim and fire for one attack helicopter. Initialize finds
 * the Apache and takes over its body; after that, each unpaused frame reads input, flies, and then
 * either leaves the vehicle or aims the gun and fires. The weapon timers live in the vehicle's own
 * ApacheData, while the pod counter lives here.
 */
#include "vehicles/ApacheUserController.h"

#include "data/Data.h"
#include "data/GameData.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/AircraftControls.h"
#include "vehicles/AircraftFittings.h"
#include "vehicles/Apache.h"

namespace gorvak {

void ApacheUserController::Initialize() {
  apache_ = gameObject().GetComponent<Apache>();
  Apache* apache = apache_.get();
  // Without an Apache on this object the handle stays empty and Update does nothing.
  if (!apache) return;
  ApacheData& data = apache->apacheData;
  AircraftControls::TakeControls(gameObject(), data.rigidBody.get());
  data.rotorSpeed = kRotorSpeed;
  apache->SetRotorSoundOn(true);
  continuesX = !GameData::Get().mobile;
}

void ApacheUserController::Update() {
  Apache* apache = apache_.get();
  if (!apache || Data::Get().pause) return;
  deltaTime = Time::deltaTime();
  ReadInput();
  Fly(*apache);
  // Leaving comes after Fly, which sets the rotor to full speed each frame; the other way round,
  // Fly would undo the zero that Leave writes. The early return also stops a shot in the frame of
  // leaving.
  if (use) {
    Leave(*apache);
    return;
  }
  // The gun is turned before FireGun, so a shot goes out with this frame's aim.
  if (GameObject* gun = apache->apacheData.gun.get()) {
    gun->transform().LookAt(AircraftControls::ViewCentrePoint(gameObject(), rayHit));
  }
  FireGun(*apache);
  FireRockets(*apache);
}

void ApacheUserController::ReadInput() {
  AircraftControls::ReadFlightInput(*this);
  // "Crouch" descends, so "Fire2" held with it fires nothing.
  secondaryFire = (Input::GetButton("Fire2") && !down) || Input::GetAxis("Fire2 Joystick Trigger") > 0.0f;
}

void ApacheUserController::Fly(Apache& anApache) {
  ApacheData& data = anApache.apacheData;
  Rigidbody* body = data.rigidBody.get();
  if (!body) return;
  AircraftControls::TurnWithMouse(*body, gameObject(), Input::GetAxis("Mouse X"), continuesX, storedY, maxAngle,
                                  lerpFactor);
  const glm::vec3 local = AircraftControls::Fly(*body, gameObject(), data.body.get(), flight, this);
  AircraftFittings::SetLoopPitch(data.rotorSound, RotorSoundPitch(local, flight.maxSpeed));
  data.rotorSpeed = kRotorSpeed;
}

void ApacheUserController::Leave(Apache& anApache) {
  ApacheData& data = anApache.apacheData;
  AircraftControls::ReleaseControls(data.rigidBody.get());
  data.rotorSpeed = 0.0f;
  anApache.SetRotorSoundOn(false);
  anApache.ExitVehicle();
}

void ApacheUserController::FireGun(Apache& anApache) {
  ApacheData& data = anApache.apacheData;
  if (FiresWhileHeld(primaryFire, data.currentRof, data.rof, deltaTime)) anApache.Fire1();
}

void ApacheUserController::FireRockets(Apache& anApache) {
  ApacheData& data = anApache.apacheData;
  if (!FiresWhileHeld(secondaryFire, data.currentRof2, data.rof2, deltaTime)) return;
  // The counter moves on even when the chosen pod is gone, so that turn passes without a rocket.
  // From the initial 1 the first shot gives 2 % 4 = 2, the third array entry.
  ++currentLauncher;
  if (GameObject* launcher = data.launchers[static_cast<std::size_t>(currentLauncher % 4)].get()) {
    anApache.Fire2(*launcher, false);
  }
}

}  // namespace gorvak
