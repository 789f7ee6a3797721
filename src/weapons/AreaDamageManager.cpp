#include "weapons/AreaDamageManager.h"

namespace gorvak {

AreaDamageManager& AreaDamageManager::Get() {
  static AreaDamageManager instance;
  return instance;
}

void AreaDamageManager::Initialize() {}

}  // namespace gorvak
