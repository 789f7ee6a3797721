/*
 * Times held-button fire and removes replaced controllers.
 */
#include "vehicles/VehicleInputController.h"

#include "platform/core/World.h"

namespace gorvak {

bool VehicleInputController::FiresWhileHeld(bool held, float& currentRof, float rof, float deltaTime) {
  if (!held) {
    // From zero, the next held frame's time takes it below zero, which fires at once.
    currentRof = 0.0f;
    return false;
  }
  currentRof -= deltaTime;
  if (currentRof >= 0.0f) return false;
  currentRof = rof;
  return true;
}

void VehicleInputController::Destroy() {
  SetEnabled(false);
  World::Current().Destroy(this);
}

}  // namespace gorvak
