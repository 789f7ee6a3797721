#include "characters/CharacterManager.h"

namespace gorvak {

void CharacterManager::Initialize() {}

PlacementResult CharacterManager::AddCharacter(std::string_view, CONTROLLER, GameObject&) {
  return PlacementResult::Refused;
}

PlacementResult CharacterManager::AddCharacter(std::string_view, CONTROLLER, const SpawnData&) {
  return PlacementResult::Refused;
}

void CharacterManager::AllowInputEnemies(bool) {}

}  // namespace gorvak
