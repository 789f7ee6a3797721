#pragma once

#include "platform/core/Handle.h"
#include "vehicles/Tank.h"
#include "vehicles/VehicleInputController.h"

namespace gorvak {

// The hero in a tank: the drive keys drive the hull, the look axis turns the
// turret, the barrel follows the point under the view's centre, the fire
// button fires the cannon (a new press fires at once) and "Use" gets him
// out on top of the turret.
class TankUserController : public VehicleInputController {
 public:
  bool continuesX = true;  // the mouse turns the turret; a phone's drag swings it about storedY
  float storedY = 0.0f;
  float maxAngle = 45.0f;
  float lerpFactor = 0.7f;

  void Initialize() override;
  // Leaves no motor or engine loop running in the parked tank.
  void Destroy() override;

 protected:
  void Update() override;

 private:
  // Returns false once the hero got out (this controller is gone).
  bool UserInput();
  void Aim();
  void Fire();
  TankData& data() const { return *tank_->tankData; }
  Handle<Tank> tank_;
};

}  // namespace gorvak
