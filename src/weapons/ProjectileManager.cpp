#include "weapons/ProjectileManager.h"

namespace gorvak {

void ProjectileManager::Initialize() {}

}  // namespace gorvak
