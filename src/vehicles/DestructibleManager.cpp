#include "vehicles/DestructibleManager.h"

namespace gorvak {

DestructibleManager& DestructibleManager::Get() {
  static DestructibleManager instance;
  return instance;
}

void DestructibleManager::Initialize() {}

void DestructibleManager::AddDestructiblesFromChildren(GameObject&, const DestructibleRequest&) {}

}  // namespace gorvak
