/*
 * Builds vehicles and keeps the list of those in play. AddVehicle loads a template copy,
 * AddVehiclesFromChildren adopts objects already in the scene, and both read a tuning record and
 * go through SetUp, which adds the vehicle component, initializes it and lists the object. The
 * list holds handles, so entries can go dead, and the lookups skip those. The other methods find
 * the closest vehicle, remove one, or switch vehicles on and off.
 */
#include "vehicles/VehicleManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "camera/CameraManager.h"
#include "data/Data.h"
#include "data/DataError.h"
#include "data/GameData.h"
#include "data/GenericFunctionsScript.h"
#include "data/RecordFields.h"
#include "data/SceneExtensions.h"
#include "missions/MapIcons.h"
#include "missions/SpawnerManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "resources/Loader.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleData.h"
#include "vehicles/VehicleParts.h"

namespace gorvak {

namespace {

constexpr const char* kTemplateFolder = "Vehicles/";

std::string Text(std::string_view text) { return std::string(text); }

// The vehicle keys the hero's builder makes, by number key.
std::vector<std::string> GeneratorVehicles() {
  return {"F22",
          "TrafficSportsCar",
          "TrafficSchoolBus",
          "TrafficTruckGasTrailer",
          "Turret",
          "MissileTurret",
          "Tank",
          "MammothTank",
          "Helicopter",
          "Apache"};
}

// Squared, which is enough for comparing and saves the root: an offset of (3, 0, 4) gives 25, not
// 5.
float SquaredDistance(const GameObject& anObject, const glm::vec3& aPosition) {
  const glm::vec3 offset = anObject.transform().position() - aPosition;
  return glm::dot(offset, offset);
}

}  // namespace

void VehicleManager::Initialize() {
  vehicles.clear();
  World& world = World::Current();
  GameObject* holder = world.Find(kHolderName);
  vehicleHolder = holder ? holder : world.CreateObject(std::string(kHolderName));
  generatorVehicles = GeneratorVehicles();
}

void VehicleManager::Reset() { vehicles.clear(); }

GameObject& VehicleManager::Holder() {
  // Covers both a call before Initialize and a holder that has since been destroyed; either way
  // the handle is filled again before it is dereferenced.
  if (!vehicleHolder) {
    World& world = World::Current();
    GameObject* holder = world.Find(kHolderName);
    vehicleHolder = holder ? holder : world.CreateObject(std::string(kHolderName));
  }
  return *vehicleHolder;
}

// All entries of type Car share one class, whatever their key. For any other type the key itself
// is the class name, so a new key of that sort needs a class registered under exactly that name.
std::string VehicleManager::VehicleClassName(const VehicleData& aData, std::string_view aKey) {
  return aData.type == TYPES::Car ? std::string(kCarClass) : Text(aKey);
}

std::shared_ptr<VehicleData> VehicleManager::ReadVehicleData(std::string_view aKey) {
  const DicEntry& entry = Data::Get().SharedEntry(kVehiclesSet, aKey);
  // Checked before parsing, so a bad entry is refused whole and no half-filled record gets out.
  // Only the first problem found goes into the message.
  const auto problems = CheckPresentFields(VehicleData::DataFields(), entry.d());
  if (!problems.empty()) throw DataError(Text(kVehiclesSet) + "/" + Text(aKey) + ": " + problems.front().message);
  auto data = std::make_shared<VehicleData>();
  GenericFunctionsScript::ParseDictionaryToClass(entry.d(), *data);
  return data;
}

Vehicle* VehicleManager::VehicleOf(const GameObject* anObject) {
  return anObject ? anObject->GetComponent<Vehicle>() : nullptr;
}

// Turns anObject into a working vehicle, or logs the reason and returns null. On failure only the
// component is taken off again; the object is left to the caller, since AddVehicle discards its
// copy while an adopted object belongs to the scene.
Vehicle* VehicleManager::SetUp(GameObject& anObject, std::string_view aKey, CONTROLLER aController,
                               const SpawnData& aSpawnData, std::shared_ptr<VehicleData> aData) {
  const std::string className = VehicleClassName(*aData, aKey);
  // Both strings are built before aData is moved into Initialize; the handler below still needs
  // the path when Initialize throws.
  const std::string path = kTemplateFolder + aData->prefab + "_Prefab";
  Vehicle* vehicle = nullptr;
  try {
    if (!ComponentRegistry::Find(className)) throw std::runtime_error("this game has no vehicle class " + className);
    Component* made = anObject.AddComponent(className);
    vehicle = dynamic_cast<Vehicle*>(made);
    if (!vehicle) {
      if (made) World::Current().Destroy(made);
      throw std::runtime_error(className + " is not a vehicle class");
    }
    vehicle->Initialize(aKey, std::move(aData), aController, aSpawnData);
  } catch (const std::exception& error) {
    Log::Error("[VehicleManager] " + Text(aKey) + " (template Prefabs/" + path +
               ") could not be set up: " + error.what());
    if (vehicle) World::Current().Destroy(vehicle);
    return nullptr;
  }
  // Reached only after Initialize has finished, so a vehicle that failed its set-up is never
  // listed.
  vehicles.emplace_back(&anObject);
  return vehicle;
}

VehiclePlacement VehicleManager::AddVehicle(std::string_view aType, CONTROLLER aController, const SpawnData& aSpawnData,
                                            bool aCreateMapIcon) {
  std::shared_ptr<VehicleData> data;
  try {
    data = ReadVehicleData(aType);
  } catch (const std::exception& error) {
    Log::Error("[VehicleManager] AddVehicle(" + Text(aType) + "): " + error.what());
    return {PlacementResult::Failed, {}};
  }
  const std::string path = kTemplateFolder + data->prefab + "_Prefab";
  GameObject* object = Loader::LoadGameObject(path);
  if (!object) {
    Log::Error("[VehicleManager] AddVehicle(" + Text(aType) + "): no template Prefabs/" + path);
    return {PlacementResult::Failed, {}};
  }
  object->SetParent(&Holder(), true);
  // The record is moved away here, so nothing after this line may read data.
  if (!SetUp(*object, aType, aController, aSpawnData, std::move(data))) {
    // Nothing half built stays: the copy goes before anyone can see it.
    object->SetActive(false);
    World::Current().Destroy(object);
    return {PlacementResult::Failed, {}};
  }
  if (aCreateMapIcon) MapIcons::Create(*object, aType);
  return {PlacementResult::Placed, Handle<GameObject>(object)};
}

void VehicleManager::AddVehiclesFromChildren(GameObject& aParent, CONTROLLER aController, bool aCreateMapIcon) {
  const GameData& game = GameData::Get();
  if (!game.createVehicles) return;
  // With AI switched off in the game data, the caller's choice of controller is overridden and the
  // adopted vehicles stand parked.
  if (!game.AIController) aController = CONTROLLER::Empty;
  // Set-up re-parents each adopted vehicle: walk a copy of the list.
  std::vector<Handle<GameObject>> children;
  for (const auto& child : aParent.children()) children.emplace_back(child.get());
  const DicEntry* set = Data::Get().Shared ? Data::Get().Shared->Find(kVehiclesSet) : nullptr;
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    GameObject* child = it->get();
    if (!child) continue;
    const std::string& name = child->name();
    if (name.size() < kPrefabSuffixLength) {
      Log::Warning("[VehicleManager] " + aParent.name() + "/" + name + ": a name under " +
                   std::to_string(kPrefabSuffixLength) + " characters names no vehicle; skipped");
      continue;
    }
    // The ending is cut by length alone and its text is not compared; whether the rest is a
    // vehicle is settled by the lookup that follows.
    const std::string key = name.substr(0, name.size() - kPrefabSuffixLength);
    // Children without a "Vehicles" entry are passed over without a message, so other objects may
    // stand under the same parent.
    if (!set || set->type != EntryType::DICT || !set->d().Find(key)) continue;
    if (VehicleOf(child)) continue;  // already adopted
    std::shared_ptr<VehicleData> data;
    try {
      data = ReadVehicleData(key);
    } catch (const std::exception& error) {
      Log::Error("[VehicleManager] " + aParent.name() + "/" + name + ": " + error.what());
      continue;
    }
    // Taken before SetUp, which moves the child to another parent.
    const SpawnData spawnData = SpawnerManager::GetExistingSpawnData(&aParent, *child);
    if (!SetUp(*child, key, aController, spawnData, std::move(data))) continue;
    if (aCreateMapIcon) MapIcons::Create(*child, key);
  }
}

// Tests the ground footprint only: height is ignored, and the box is centred on the object's
// position. With extents of 1 in x and 2.5 in z, a point 0.8 and 2 away is inside, while one
// exactly 1 away in x is not. An object without renderer bounds contains nothing.
bool VehicleManager::IsInBounds(const GameObject& anObject, const glm::vec3& aPosition) {
  const std::optional<Bounds> bounds = RendererBounds(anObject);
  if (!bounds) return false;
  const glm::vec3 p = anObject.transform().position();
  return std::abs(aPosition.x - p.x) < bounds->extents.x && std::abs(aPosition.z - p.z) < bounds->extents.z;
}

// Works in two passes. The nearest vehicle wins outright, seen or not, when aPosition lies within
// its footprint; otherwise the nearest one in the active camera's view is returned, and null when
// none is in view or there is no camera.
GameObject* VehicleManager::GetClosestVehicle(const glm::vec3& aPosition) const {
  const auto closest = [&](bool onScreenOnly, const Camera* camera) {
    GameObject* best = nullptr;
    float bestDistance = 0.0f;
    for (const Handle<GameObject>& handle : vehicles) {
      GameObject* object = handle.get();
      if (!object || object->IsDestroying()) continue;
      if (onScreenOnly && !(camera && GameObjectExtensions::IsInView(*object, *camera))) continue;
      const float distance = SquaredDistance(*object, aPosition);
      // The first candidate is taken whatever its distance, as bestDistance means nothing until
      // then. On a tie the later entry in the list wins.
      if (!best || distance <= bestDistance) {
        best = object;
        bestDistance = distance;
      }
    }
    return best;
  };
  GameObject* nearest = closest(false, nullptr);
  if (!nearest) return nullptr;
  const Vehicle* vehicle = VehicleOf(nearest);
  // The footprint is measured on the vehicle's body where there is one, but the object returned is
  // still the listed root.
  const GameObject* body = vehicle && vehicle->vehicle ? vehicle->vehicle.get() : nearest;
  if (IsInBounds(*body, aPosition)) return nearest;
  const GameObject* cameraObject = CameraManager::Get().activeCamera.get();
  const Camera* camera = cameraObject ? cameraObject->GetComponentInChildren<Camera>() : nullptr;
  return closest(true, camera);
}

void VehicleManager::RemoveVehicle(GameObject* anObject) {
  if (!anObject) return;
  // Dead handles give null and anObject is not null here, so they do not match and stay in the
  // list.
  vehicles.erase(std::remove_if(vehicles.begin(), vehicles.end(),
                                [anObject](const Handle<GameObject>& handle) { return handle.get() == anObject; }),
                 vehicles.end());
  World::Current().Destroy(anObject);
}

void VehicleManager::SetVehiclesActive(bool aState) {
  // A vehicle's answer may remove it from the list: walk a copy.
  const std::vector<Handle<GameObject>> live = vehicles;
  for (const Handle<GameObject>& handle : live) {
    Vehicle* vehicle = VehicleOf(handle.get());
    if (!vehicle) continue;
    if (!vehicle->inUse()) {
      vehicle->SetVehicleActive(aState);
    } else {
      // A driven vehicle is not switched off; it only trades controllers, so the driver stays
      // inside and gets the controls back when aState is true again.
      vehicle->AddController(aState ? CONTROLLER::User : CONTROLLER::Empty);
    }
  }
}

void VehicleManager::SetVehicleActive(const Handle<GameObject>& aVehicle, bool aState) {
  // Unlike SetVehiclesActive, this makes no exception for a vehicle in use. A dead handle is
  // ignored.
  if (Vehicle* vehicle = VehicleOf(aVehicle.get())) vehicle->SetVehicleActive(aState);
}

}  // namespace gorvak
