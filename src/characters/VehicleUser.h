#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// A character that can sit in a vehicle. Whoever asks where the hero is
// reads the vehicle he drives through this, and an empty reference means
// he is on foot, whatever else his state says.
class VehicleUser {
 public:
  virtual ~VehicleUser() = default;
  // The vehicle's object while driving; empty on foot.
  virtual Handle<GameObject> CurrentVehicle() const = 0;
};

}  // namespace gorvak
