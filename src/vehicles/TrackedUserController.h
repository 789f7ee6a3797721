#pragma once

#include "platform/core/Handle.h"
#include "vehicles/VehicleInputController.h"

namespace gorvak {

class AudioSource;
class Transform;

// The hero driving a tracked vehicle: the drive keys drive the hull and the
// look axis swings the turret; each tank adds its own guns.
class TrackedUserController : public VehicleInputController {
 public:
  bool continuesX = true;  // the mouse turns the turret; a phone's drag swings it about storedY
  float storedY = 0.0f;
  float maxAngle = 45.0f;
  float lerpFactor = 0.7f;

 protected:
  // The drive axes and "Use" pressed this frame into the controls; the look
  // axis swings the turret. The engine's loop plays while the hull is
  // driven, the turret's while it turns.
  void ReadDriveAndTurret(Transform& turret, const Handle<AudioSource>& drivingSound,
                          const Handle<AudioSource>& aimingSound);
  // Leaves no motor or engine loop running in the parked tank.
  static void StopLoops(const Handle<AudioSource>& drivingSound, const Handle<AudioSource>& aimingSound);
};

}  // namespace gorvak
