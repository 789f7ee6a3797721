#include "vehicles/VehicleInputController.h"

#include "platform/core/World.h"

namespace gorvak {

void VehicleInputController::Destroy() {
  SetEnabled(false);
  World::Current().Destroy(this);
}

}  // namespace gorvak
