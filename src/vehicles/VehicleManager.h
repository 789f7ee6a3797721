#pragma once

#include <string_view>
#include <vector>

#include "data/ServiceSlot.h"
#include "missions/PlacementResult.h"
#include "missions/SpawnData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// What became of one vehicle placement, and the vehicle when it was placed.
struct VehiclePlacement {
  PlacementResult result = PlacementResult::Refused;
  Handle<GameObject> vehicle;  // empty unless placed
};

// The registry of the mission's vehicles: the ones left in the level, the
// mission's units and traffic, and those spawners bring. For now it builds
// no vehicle: placements are refused and adopted children stay scenery.
class VehicleManager {
 public:
  enum class CONTROLLER { Empty = 0, User = 1, AI = 2 };

  static VehicleManager& Get() { return ServiceSlot<VehicleManager>::Get(); }

  // The object "Vehicles" every placed vehicle hangs under.
  Handle<GameObject> vehicleHolder;
  std::vector<Handle<GameObject>> vehicles;

  // At mission set-up.
  void Initialize();
  // At the end of a mission.
  void Reset();
  // One vehicle of aType at aSpawnData under aController.
  VehiclePlacement AddVehicle(std::string_view aType, CONTROLLER aController, const SpawnData& aSpawnData,
                              bool aCreateMapIcon = true);
  // Adopts the vehicles already placed as children of aParent.
  void AddVehiclesFromChildren(GameObject& aParent, CONTROLLER aController, bool aCreateMapIcon = true);
  // Every vehicle not in use on or off; the hero's own keeps going with its
  // input cut.
  void SetVehiclesActive(bool aState);
  // One placed vehicle on or off (a spawner switches its vehicle on).
  void SetVehicleActive(const Handle<GameObject>& aVehicle, bool aState);
};

}  // namespace gorvak
