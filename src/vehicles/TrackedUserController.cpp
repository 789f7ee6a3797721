/*
 * Reads one frame's drive, look and use input into the control fields, swings the turret and
 * switches the two loop sounds to match.
 */
#include "vehicles/TrackedUserController.h"

#include "platform/input/Input.h"
#include "vehicles/ArmourGuns.h"

namespace gorvak {

void TrackedUserController::ReadDriveAndTurret(Transform& turret, const Handle<AudioSource>& drivingSound,
                                               const Handle<AudioSource>& aimingSound) {
  horAxis = Input::GetAxis("Horizontal");
  verAxis = Input::GetAxis("Vertical");
  horAxisAsBool = Input::GetButton("Horizontal");
  verAxisAsBool = Input::GetButton("Vertical");
  // True only in the frame of the press, so a skipped frame can lose it.
  use = Input::GetButtonDown("Use");
  ArmourGuns::SetLoop(drivingSound, horAxis != 0.0f || verAxis != 0.0f);
  const float mx = Input::GetAxis("Mouse X");
  ArmourGuns::Swing(turret, mx, continuesX, storedY, maxAngle, lerpFactor);
  // Follows the look input, not the turret's measured motion.
  ArmourGuns::SetLoop(aimingSound, mx != 0.0f);
}

void TrackedUserController::StopLoops(const Handle<AudioSource>& drivingSound, const Handle<AudioSource>& aimingSound) {
  ArmourGuns::SetLoop(drivingSound, false);
  ArmourGuns::SetLoop(aimingSound, false);
}

}  // namespace gorvak
