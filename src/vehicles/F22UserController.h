#pragma once

#include "platform/core/Handle.h"
#include "platform/physics/RaycastHit.h"
#include "vehicles/VehicleInputController.h"

namespace gorvak {

class F22;

// The player flying the jet: the axes pitch (about 1 degree a frame) and
// roll (1.5), "Jump" boosts and "Crouch" brakes, "Fire1" fires missiles
// from the four rails in turn along the view, "Fire2" drops a bomb on what
// lies below; "Use" leaves it gliding.
class F22UserController : public VehicleInputController {
 public:
  bool boost = false;
  bool brake = false;
  float maxSpeed = 65.0f;
  float rof2 = 2.0f;  // seconds between bombs
  float currentRof2 = 0.0f;
  int currentLauncher = 1;  // 1 to 4
  float rotX = 0.0f;        // roll rate, degrees a frame
  float rotY = 0.0f;        // pitch rate, degrees a frame
  float multiply = 1.0f;    // the engine sound's pitch
  float deltaTime = 0.0f;

  void Initialize() override;
  void Destroy() override;

 protected:
  void Update() override;

 private:
  void ReadInput();
  void Steer(F22& aJet);
  void Thrust(F22& aJet);
  void Leave(F22& aJet);
  void FireMissiles(F22& aJet);
  void DropBomb(F22& aJet);

  Handle<F22> jet_;
};

}  // namespace gorvak
