#pragma once

#include <cstdint>
#include <string_view>

#include "data/ServiceSlot.h"
#include "missions/PlacementResult.h"
#include "missions/SpawnData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// The registry of the mission's characters: the hero, the enemies and the
// bosses, all under one holder. For now it places nobody: every placement is
// refused, so the mission and its spawners run without characters until the
// characters are built.
class CharacterManager {
 public:
  enum class CONTROLLER { User = 0, AI = 1 };

  static CharacterManager& Get() { return ServiceSlot<CharacterManager>::Get(); }

  // Characters beyond this many under the holder are refused.
  std::int32_t maximumAllowedCharacters = 250;
  // The object "Characters" every character hangs under.
  Handle<GameObject> characterHolder;

  // At mission set-up.
  void Initialize();
  // One character at the spawn record of an object already in the scene
  // (the hero at "GorvakSpawn").
  PlacementResult AddCharacter(std::string_view aType, CONTROLLER aController, GameObject& aSpawnObject);
  // One character at aSpawnData. Refused while the holder is full (ask
  // again later); failed when the type cannot be built.
  PlacementResult AddCharacter(std::string_view aType, CONTROLLER aController, const SpawnData& aSpawnData);
  // Input on or off for every enemy under the holder (bosses excepted).
  void AllowInputEnemies(bool aState);
};

}  // namespace gorvak
