#include "vehicles/VehicleKill.h"

#include <vector>

#include "data/GameLayers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"

namespace gorvak {

namespace {

// The top objects of the vehicles below anObject: a vehicle's parts share
// its layer, so the walk stops at the first object on it.
void CollectVehicles(const GameObject& anObject, std::vector<Handle<GameObject>>& found) {
  for (const auto& child : anObject.children()) {
    if (child->IsDestroying()) continue;
    if (child->layer() == GameLayers::kVehicles) {
      found.emplace_back(child.get());
      continue;
    }
    CollectVehicles(*child, found);
  }
}

}  // namespace

void KillVehiclesBelow(GameObject& anObject) {
  std::vector<Handle<GameObject>> vehicles;
  CollectVehicles(anObject, vehicles);
  for (const Handle<GameObject>& vehicle : vehicles) {
    if (!vehicle || vehicle->IsDestroying()) continue;
    if (!vehicle->SendMessage("Kill")) {
      Log::Warning("[DestructibleBuilding] " + vehicle->name() + " below " + anObject.name() +
                   " cannot be killed: it has no Kill");
    }
  }
}

}  // namespace gorvak
