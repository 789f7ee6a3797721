#include "vehicles/DestructibleManager.h"

namespace gorvak {

void DestructibleManager::Initialize() {}

void DestructibleManager::AddDestructiblesFromChildren(GameObject&, const DestructibleRequest&) {}

}  // namespace gorvak
