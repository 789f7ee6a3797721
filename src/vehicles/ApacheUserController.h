#pragma once

#include "platform/core/Handle.h"
#include "platform/physics/RaycastHit.h"
#include "vehicles/FlightModel.h"
#include "vehicles/VehicleInputController.h"

namespace gorvak {

class Apache;

// The player flying the attack helicopter: flown like the gunship (its own
// copy of the flight values), the gun turret follows the screen's centre,
// "Fire1" fires the gun and "Fire2" (unless descending) the rockets, pod 3
// first, then 4, 1, 2.
class ApacheUserController : public VehicleInputController {
 public:
  int currentLauncher = 1;
  bool continuesX = true;
  float storedY = 0.0f;
  float maxAngle = 25.0f;
  float lerpFactor = 0.7f;
  float deltaTime = 0.0f;
  RaycastHit rayHit;
  FlightTuning flight;

  // The rotor's turn a frame while the player flies, as the AI's top speed.
  static constexpr float kRotorSpeed = 20.0f;

  void Initialize() override;

 protected:
  void Update() override;

 private:
  void ReadInput();
  void Fly(Apache& anApache);
  void Leave(Apache& anApache);
  void FireGun(Apache& anApache);
  void FireRockets(Apache& anApache);

  Handle<Apache> apache_;
};

}  // namespace gorvak
