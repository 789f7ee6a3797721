#include "weapons/ExplosionManager.h"

namespace gorvak {

ExplosionManager& ExplosionManager::Get() {
  static ExplosionManager instance;
  return instance;
}

void ExplosionManager::Initialize() {}

}  // namespace gorvak
