#pragma once

#include <string>

#include "vehicles/ApacheData.h"
#include "vehicles/FlightModel.h"
#include "vehicles/Vehicle.h"

namespace gorvak {

// The attack helicopter: a nose gun in a turret and four rocket pods on
// stub wings. Its own frame step only turns the rotors (degrees a frame);
// the player's controller flies it, the AI places it by position.
class Apache : public Vehicle {
 public:
  ApacheData apacheData;

  // The gun's shot from its flash, along the gun.
  void Fire1();
  // A rocket from one pod's flash, along the gun; the AI's flash throws a
  // burst of particles, the player's plays.
  void Fire2(GameObject& aLauncher, bool emit);
  void SetRotorSoundOn(bool on);
  std::string StateName() const override;

 protected:
  void InitializeSpecific() override;
  void UpdateSpecific() override;
  void EnterVehicleSpecific() override;
};

}  // namespace gorvak
