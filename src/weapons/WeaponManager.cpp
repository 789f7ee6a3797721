#include "weapons/WeaponManager.h"

namespace gorvak {

void WeaponManager::Initialize() { rapidFire = false; }

}  // namespace gorvak
