#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "data/GameLayers.h"
#include "data/ServiceSlot.h"
#include "missions/PlacementResult.h"
#include "missions/SpawnData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

class Vehicle;
struct VehicleData;

// What became of one vehicle placement, and the vehicle when it was placed.
struct VehiclePlacement {
  PlacementResult result = PlacementResult::Refused;
  Handle<GameObject> vehicle;  // empty unless placed
};

// The registry of the mission's vehicles: the ones left in the level, the
// mission's units and traffic, those spawners bring and those the hero's
// builder makes. It copies a vehicle's template (or adopts a placed one),
// attaches the vehicle class its data names and sets it up, all or nothing.
class VehicleManager {
 public:
  // The vehicle's family; only Car changes which class is attached.
  enum class TYPES : std::int32_t { Unkown = 0, Helicopter = 1, Plane = 2, Turret = 3, Tank = 4, Car = 5 };
  static constexpr std::string_view kTypeNames[] = {"Unkown", "Helicopter", "Plane", "Turret", "Tank", "Car"};
  friend constexpr std::span<const std::string_view> EnumNameTable(TYPES) { return kTypeNames; }

  // Who drives; the name is part of the controller class's name.
  enum class CONTROLLER : std::int32_t { Empty = 0, User = 1, AI = 2 };
  static constexpr std::string_view kControllerNames[] = {"Empty", "User", "AI"};
  friend constexpr std::span<const std::string_view> EnumNameTable(CONTROLLER) { return kControllerNames; }

  // The class every car-type vehicle gets, and its controllers' prefix.
  static constexpr std::string_view kCarClass = "Car";
  static constexpr std::string_view kVehiclesSet = "Vehicles";
  static constexpr std::string_view kHolderName = "Vehicles";
  // Placed vehicles are named key + "_Prefab": the key is the name less this.
  static constexpr std::size_t kPrefabSuffixLength = 7;

  static VehicleManager& Get() { return ServiceSlot<VehicleManager>::Get(); }

  // The live vehicles' root objects, in the order they were added.
  std::vector<Handle<GameObject>> vehicles;
  // The object "Vehicles" every created vehicle hangs under.
  Handle<GameObject> vehicleHolder;
  int vehicleLayer = GameLayers::kVehicles;
  // What the hero's vehicle builder makes, by the number key's index.
  std::vector<std::string> generatorVehicles;
  // The missing effects, sounds and entries already warned about.
  std::set<std::string, std::less<>> warned;

  // At mission set-up: an empty list, the holder found or made.
  void Initialize();
  // Forgets the list; the objects stay with the scene.
  void Reset();
  void Destroy() {}

  // One vehicle of aType at aSpawnData under aController. Failed, leaving
  // nothing behind, when its entry, template or set-up is broken.
  VehiclePlacement AddVehicle(std::string_view aType, CONTROLLER aController, const SpawnData& aSpawnData,
                              bool aCreateMapIcon = true);
  // Adopts the vehicles already placed as direct children of aParent (each
  // named key + "_Prefab").
  void AddVehiclesFromChildren(GameObject& aParent, CONTROLLER aController, bool aCreateMapIcon = true);
  // The vehicle nearest to aPosition when aPosition stands on its body's
  // footprint; otherwise the nearest one on screen; none without vehicles.
  GameObject* GetClosestVehicle(const glm::vec3& aPosition) const;
  // aPosition lies within anObject's renderer bounds seen from above.
  static bool IsInBounds(const GameObject& anObject, const glm::vec3& aPosition);
  // Takes it off the list and destroys it.
  void RemoveVehicle(GameObject* anObject);
  // Every vehicle not in use on or off; the hero's own keeps going with its
  // input cut.
  void SetVehiclesActive(bool aState);
  // One placed vehicle on or off (a spawner switches its vehicle on).
  void SetVehicleActive(const Handle<GameObject>& aVehicle, bool aState);

  // The vehicle behaviour of a registered root, or none.
  static Vehicle* VehicleOf(const GameObject* anObject);
  // The class a vehicle of that data gets: "Car" for the car type, else the key.
  static std::string VehicleClassName(const VehicleData& aData, std::string_view aKey);
  // The record of a key filled from its "Vehicles" entry. Throws a DataError
  // naming the entry when it cannot be.
  static std::shared_ptr<VehicleData> ReadVehicleData(std::string_view aKey);

  // The holder, made when a vehicle needs it before any mission set-up.
  GameObject& Holder();

 private:
  // Attaches and sets up the vehicle behaviour on anObject; none, with one
  // error naming the key and template, when that fails.
  Vehicle* SetUp(GameObject& anObject, std::string_view aKey, CONTROLLER aController, const SpawnData& aSpawnData,
                 std::shared_ptr<VehicleData> aData);
  // A vehicle with no behaviour of its own (a stand-in for a family still
  // to be built) is warned about once per class.
  std::vector<std::string> missingClasses_;
};

}  // namespace gorvak
