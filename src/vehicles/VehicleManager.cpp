#include "vehicles/VehicleManager.h"

namespace gorvak {

void VehicleManager::Initialize() {}

void VehicleManager::Reset() {}

VehiclePlacement VehicleManager::AddVehicle(std::string_view, CONTROLLER, const SpawnData&, bool) {
  return VehiclePlacement{};
}

void VehicleManager::AddVehiclesFromChildren(GameObject&, CONTROLLER, bool) {}

void VehicleManager::SetVehiclesActive(bool) {}

void VehicleManager::SetVehicleActive(const Handle<GameObject>&, bool) {}

}  // namespace gorvak
