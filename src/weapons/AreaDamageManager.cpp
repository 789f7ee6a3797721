#include "weapons/AreaDamageManager.h"

namespace gorvak {

void AreaDamageManager::Initialize() {}

}  // namespace gorvak
