/*
 * Builds a JSON array from the registry's list, one row per vehicle that still has its behaviour
 * and data.
 */
#include "vehicles/VehicleReport.h"

#include "platform/core/ComponentRegistry.h"
#include "vehicles/Vehicle.h"

namespace gorvak {

nlohmann::ordered_json VehicleReport() {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Handle<GameObject>& handle : VehicleManager::Get().vehicles) {
    const GameObject* object = handle.get();
    const Vehicle* vehicle = VehicleManager::VehicleOf(object);
    // The order matters: object is dereferenced only after a behaviour was found on it.
    if (!vehicle || object->IsDestroying() || !vehicle->vehicleData) continue;
    const glm::vec3 position = object->transform().position();
    // ordered_json keeps insertion order, so the assignments below fix the order of the keys in
    // the output.
    nlohmann::ordered_json row = nlohmann::ordered_json::object();
    row["key"] = vehicle->key;
    row["class"] = VehicleManager::VehicleClassName(*vehicle->vehicleData, vehicle->key);
    row["controller"] = vehicle->ControllerType();
    row["state"] = vehicle->StateName();
    row["health"] = vehicle->vehicleData->health;
    row["position"] = {position.x, position.y, position.z};
    row["inUse"] = vehicle->inUse();
    row["frozen"] = vehicle->Frozen();
    list.push_back(std::move(row));
  }
  return list;
}

}  // namespace gorvak
