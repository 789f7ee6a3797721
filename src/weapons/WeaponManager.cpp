#include "weapons/WeaponManager.h"

namespace gorvak {

void WeaponManager::Initialize() {}

}  // namespace gorvak
