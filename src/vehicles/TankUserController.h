#pragma once

#include "platform/core/Handle.h"
#include "vehicles/Tank.h"
#include "vehicles/TrackedUserController.h"

namespace gorvak {

// The hero in a tank: the drive keys drive the hull, the look axis turns the
// turret, the barrel follows the point under the view's centre, the fire
// button fires the cannon (a new press fires at once) and "Use" gets him
// out on top of the turret.
class TankUserController : public TrackedUserController {
 public:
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
