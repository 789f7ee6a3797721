#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "data/RecordFields.h"

namespace gorvak {

// What a spawner places.
enum class SpawnerTypes { Enemy, Vehicle, PickUp };
inline constexpr std::string_view kSpawnerTypesNames[] = {"Enemy", "Vehicle", "PickUp"};
constexpr std::span<const std::string_view> EnumNameTable(SpawnerTypes) { return kSpawnerTypesNames; }

// Where a placed unit stands and which way it faces:
//   None           spawner position + random offset, no turn
//   Random         spawner position + random offset, any rotation
//   GameObject     spread along the spawner's own right and forward axes, facing as it faces
//   Offset         spawner position + random offset, facing away from the spawner
//   InverseOffset  spawner position + random offset, facing the spawner
enum class SpawnerRotation { None, Random, GameObject, Offset, InverseOffset };
inline constexpr std::string_view kSpawnerRotationNames[] = {"None", "Random", "GameObject", "Offset",
                                                             "InverseOffset"};
constexpr std::span<const std::string_view> EnumNameTable(SpawnerRotation) { return kSpawnerRotationNames; }

// One spawner's settings and running counters, filled by name from its set
// in the shared-data section "Spawners".
struct SpawnerData {
  std::string entry = "None";        // the set this record was filled from
  SpawnerTypes type = SpawnerTypes::Enemy;
  std::string subType = "EnemySuit";  // a key of "Characters", "Vehicles" or "PickUps"
  float interval = 1.0f;              // seconds between two placements
  float intervalTimer = 1.0f;         // seconds left until the next placement
  std::int32_t amount = 1;            // units still to place
  bool unlimitedAmount = false;       // amount is never used up
  bool inRange = false;               // the hero was within range at the last frame
  float range = 30.0f;                // the spawner works while the hero is this close
  glm::vec2 minMaxOffset{0.0f};       // spread of placements (its meaning depends on rotation)
  SpawnerRotation rotation = SpawnerRotation::GameObject;

  static const RecordFields<SpawnerData>& DataFields();
};

}  // namespace gorvak
