#include "weapons/ProjectileManager.h"

namespace gorvak {

ProjectileManager& ProjectileManager::Get() {
  static ProjectileManager instance;
  return instance;
}

void ProjectileManager::Initialize() {}

}  // namespace gorvak
