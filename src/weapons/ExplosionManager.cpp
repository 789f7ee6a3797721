#include "weapons/ExplosionManager.h"

namespace gorvak {

void ExplosionManager::Initialize() {}

}  // namespace gorvak
