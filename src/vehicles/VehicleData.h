#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/RecordFields.h"
#include "platform/core/Handle.h"
#include "vehicles/VehicleManager.h"

namespace gorvak {

class VehicleDamageEffect;

// A vehicle's tuning from its shared "Vehicles" entry (by field name), and
// the little state its damage keeps. One per vehicle, owned by it.
struct VehicleData {
  VehicleManager::TYPES type = VehicleManager::TYPES::Unkown;
  std::string prefab = "None";            // template, body child and controller prefix
  std::string typeSetting = "None";       // the family's own settings entry
  std::string cameraSetting = "Default";  // the "Cameras" set while the hero drives
  std::int32_t score = 0;
  float health = 0.0f;
  bool destroyed = false;
  bool dynamic = false;  // false: it hangs under the surface it was placed on
  std::int32_t mass = 0;
  std::string impact;     // "Impacts" entry of a bullet hit
  std::string explosion;  // "Explosions" entry of its destruction
  float lifeTime = 0.0f;  // seconds the wreck stays; 0 or less keeps it
  bool damageEffect = false;
  Handle<VehicleDamageEffect> vehicleDamageEffect;
  std::vector<std::string> spawners;
  std::vector<std::string> pickUps;

  static const RecordFields<VehicleData>& DataFields();
};

// Who sits in a vehicle; made by Vehicle::Initialize.
struct VehicleInUseData {
  bool inUse = false;
  Handle<GameObject> driver;          // the hero's object while inside
  std::string previousCameraSetting;  // the camera set active when he got in
};

}  // namespace gorvak
