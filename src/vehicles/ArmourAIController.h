#pragma once

#include <string>

#include "vehicles/VehicleInputController.h"

namespace gorvak {

// The AI of a tank or turret: a state machine whose state the vehicle
// reports (--state-out "vehicleList").
class ArmourAIController : public VehicleInputController {
 public:
  virtual std::string StateName() const = 0;
};

}  // namespace gorvak
