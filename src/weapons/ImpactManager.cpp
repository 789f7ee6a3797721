#include "weapons/ImpactManager.h"

namespace gorvak {

void ImpactManager::Initialize() {}

}  // namespace gorvak
