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
  // Upright, through its object: the body takes the pose at its next step,
  // wherever it was placed since its last one.
  transform().SetRotation(EulerDegreesToQuat(glm::vec3(0.0f, transform().eulerAngles().y, 0.0f)));
  if (Rigidbody* body = helicopter->helicopterData.rigidBody.get()) {
    body->SetUseGravity(false);
    body->SetFreezeRotation(true);
  }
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
  if (use) Leave(*helicopter);
}

void HelicopterUserController::ReadInput() { AircraftControls::ReadFlightInput(*this); }

void HelicopterUserController::FireGuns(Helicopter& aHelicopter) {
  HelicopterData& data = aHelicopter.helicopterData;
  if (!primaryFire) {
    // The next press fires at once.
    data.currentRof = 0.0f;
    return;
  }
  data.currentRof -= deltaTime;
  if (data.currentRof >= 0.0f) return;
  data.currentRof = data.rof;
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
  if (Rigidbody* body = data.rigidBody.get()) {
    body->SetConstraints(RigidbodyConstraints::None);
    body->SetUseGravity(true);
  }
  data.rotorSpeed = 0.0f;
  aHelicopter.SetRotorSoundOn(false);
  // Left in the air, it falls (damped by its own flight model).
  aHelicopter.ExitVehicle();
}

}  // namespace gorvak
