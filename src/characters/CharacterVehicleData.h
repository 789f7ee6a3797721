#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "data/GameLayers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/physics/RaycastHit.h"

namespace gorvak {

// A ray: where it starts and where it goes (normalised).
struct CharacterRay {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// Destructibles and vehicles: what a vehicle's parts lie on.
constexpr std::uint32_t kVehicleReachMask =
    Layers::Bit(GameLayers::kDestructibles) | Layers::Bit(GameLayers::kVehicles);
static_assert(kVehicleReachMask == 49152u);

// The hero's reach for vehicles and the one he drives.
struct CharacterVehicleData {
  bool isInVehicle = false;      // driving
  bool canEnterVehicle = false;  // a vehicle is within reach
  float canEnterRange = 2.5f;    // reach, in metres
  Handle<GameObject> vehicle;    // the vehicle in reach or in use
  std::string name;              // that vehicle's key
  std::string type;              // its vehicle class
  CharacterRay ray;              // scratch for the reach test
  RaycastHit rayCastHit;
  std::uint32_t layerMask = kVehicleReachMask;  // searched for a vehicle in reach
};

}  // namespace gorvak
