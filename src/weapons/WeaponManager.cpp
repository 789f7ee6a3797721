#include "weapons/WeaponManager.h"

namespace gorvak {

WeaponManager& WeaponManager::Get() {
  static WeaponManager instance;
  return instance;
}

void WeaponManager::Initialize() {}

}  // namespace gorvak
