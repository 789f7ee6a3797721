#pragma once

#include <string>

#include "missions/TargetData.h"
#include "vehicles/VehicleInputController.h"

namespace gorvak {

// The AI of a tank or turret: a state machine whose state the vehicle
// reports (--state-out "vehicleList").
class ArmourAIController : public VehicleInputController {
 public:
  TargetData targetData;
  float deltaTime = 0.0f;

  virtual std::string StateName() const = 0;

 protected:
  // The frame's target (the hero, or the vehicle he drives) and time; false
  // while the game is paused or there is no target, when the AI rests.
  bool BeginFrame();
};

}  // namespace gorvak
