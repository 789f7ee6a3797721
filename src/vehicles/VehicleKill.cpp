#include "vehicles/VehicleKill.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "vehicles/Vehicle.h"

namespace gorvak {

void KillVehiclesBelow(GameObject& anObject) {
  // A list taken first: a vehicle's kill moves and destroys its parts.
  const std::vector<Vehicle*> below = anObject.GetComponentsInChildren<Vehicle>(true);
  const std::vector<Handle<Vehicle>> vehicles(below.begin(), below.end());
  for (const Handle<Vehicle>& vehicle : vehicles) {
    if (vehicle) vehicle->Kill();
  }
}

}  // namespace gorvak
