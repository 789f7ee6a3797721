/*
 * Turns player input into the motion of an aircraft's physics body and finds the point the view
 * looks at. TakeControls levels the root and stops physics from turning it, so that TurnWithMouse
 * alone sets the heading and Fly can push along level axes; ReleaseControls undoes the hold on the
 * body. ReadFlightInput fills the controller's fields, which Fly takes as its controls, so reading
 * comes before flying within a frame.
 */
#include "vehicles/AircraftControls.h"

#include "camera/CameraManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Interpolation.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/AircraftFittings.h"
#include "vehicles/VehicleInputController.h"

namespace gorvak::AircraftControls {

namespace {

constexpr float kAimRayLength = 1000.0f;
// The view ray starts this far beyond the aircraft, so it never meets it.
constexpr float kBeyondAircraft = 3.0f;

}  // namespace

void TakeControls(GameObject& root, Rigidbody* body) {
  // Upright, through its object: the body takes the pose at its next step,
  // wherever it was placed since its last one.
  Transform& transform = root.transform();
  // Pitch and roll are dropped and the heading kept. This happens even without a body, which is
  // why the null check comes after it.
  transform.SetRotation(EulerDegreesToQuat(glm::vec3(0.0f, transform.eulerAngles().y, 0.0f)));
  if (!body) return;
  body->SetUseGravity(false);
  body->SetFreezeRotation(true);
}

void ReleaseControls(Rigidbody* body) {
  if (!body) return;
  body->SetConstraints(RigidbodyConstraints::None);
  body->SetUseGravity(true);
}

void ReadFlightInput(VehicleInputController& aControls) {
  aControls.horAxis = Input::GetAxis("Horizontal");
  aControls.verAxis = Input::GetAxis("Vertical");
  aControls.up = Input::GetButton("Jump");
  aControls.down = Input::GetButton("Crouch");
  aControls.primaryFire = Input::GetButton("Fire1") || Input::GetAxis("Fire1 Joystick Trigger") > 0.0f;
  // True only in the frame of the press, unlike the held buttons above, so a frame without a read
  // can miss it.
  aControls.use = Input::GetButtonDown("Use");
}

void TurnWithMouse(Rigidbody& aBody, const GameObject& aRoot, float x, bool continuesX, float& storedY, float maxAngle,
                   float lerpFactor) {
  const glm::vec3 angles = aRoot.transform().localEulerAngles();
  if (continuesX) {
    aBody.MoveRotation(EulerDegreesToQuat(angles + glm::vec3(0.0f, x, 0.0f)));
    return;
  }
  if (x == 0.0f) {
    storedY = angles.y;
    return;
  }
  // storedY stays put while the stick is held, so the goal does not run ahead of the turning body.
  // With storedY and heading at 90, x at 0.5 and maxAngle at 60 the goal is 120, and a lerpFactor
  // of 0.1 turns to 93 in this call.
  const float yaw = LerpAngle(angles.y, storedY + x * maxAngle, lerpFactor);
  aBody.MoveRotation(EulerDegreesToQuat(glm::vec3(angles.x, yaw, angles.z)));
}

glm::vec3 ViewCentrePoint(const GameObject& anAircraft, RaycastHit& aHit) {
  const GameObject* camera = CameraManager::Get().activeCamera.get();
  const Transform& view = camera ? camera->transform() : anAircraft.transform();
  const glm::vec3 forward = view.forward();
  // With the camera 10 behind the aircraft the ray starts 13 along the view. Without a camera it
  // starts at the aircraft itself, along its own forward.
  const float beyond = camera ? glm::distance(view.position(), anAircraft.transform().position()) + kBeyondAircraft : 0;
  const glm::vec3 origin = view.position() + forward * beyond;
  if (AircraftFittings::AimRay(anAircraft, origin, forward, kAimRayLength, aHit)) return aHit.point;
  return origin + forward * kAimRayLength;
}

glm::vec3 Fly(Rigidbody& aBody, const GameObject& aRoot, GameObject* aHull, const FlightTuning& aTuning,
              const VehicleInputController* aControls) {
  const glm::vec3 local = aRoot.transform().InverseTransformDirection(aBody.velocity());
  FlightControls controls;
  // Without controls the default FlightControls stay in place, and the force and tilt are still
  // worked out from the present speed.
  if (aControls) controls = {aControls->horAxis, aControls->verAxis, aControls->up, aControls->down};
  aBody.AddRelativeForce(HelicopterFlightForce(aTuning, controls, local, aBody.mass()));
  if (aHull) {
    const glm::vec2 tilt = HelicopterTilt(aTuning, local);
    // Only the visible hull tilts, with its own yaw kept; the root stays as it is, so the axes of
    // the force do not tip with it.
    const float yaw = aHull->transform().localEulerAngles().y;
    aHull->transform().SetLocalEulerAngles(glm::vec3(tilt.x, yaw, tilt.y));
  }
  return local;
}

}  // namespace gorvak::AircraftControls
