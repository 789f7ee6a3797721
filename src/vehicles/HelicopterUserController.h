#pragma once

#include "platform/core/Handle.h"
#include "platform/physics/RaycastHit.h"
#include "vehicles/VehicleInputController.h"

namespace gorvak {

class Helicopter;

// The player flying a gunship: the movement axes fly it, "Jump" climbs,
// "Crouch" descends, the mouse turns it (degrees a frame) and "Fire1" fires
// the two guns in turn at whatever lies under the screen's centre; "Use"
// leaves it, falling if it is in the air.
class HelicopterUserController : public VehicleInputController {
 public:
  int currentBarrel = 0;
  bool continuesX = true;  // the mouse turns freely; off on touch screens
  float storedY = 0.0f;    // the heading the touch stick turns from
  float maxAngle = 25.0f;  // how far the touch stick turns either side
  float lerpFactor = 0.7f;
  float deltaTime = 0.0f;
  RaycastHit rayHit;

  void Initialize() override;

 protected:
  void Update() override;

 private:
  void ReadInput();
  void FireGuns(Helicopter& aHelicopter);
  void Turn(Helicopter& aHelicopter);
  void AimAtViewCentre(Helicopter& aHelicopter);
  void Leave(Helicopter& aHelicopter);

  Handle<Helicopter> helicopter_;
};

}  // namespace gorvak
