#include "weapons/ProjectileManager.h"

namespace gorvak {

void ProjectileManager::Initialize() { projectileCounter = 0; }

GameObject* ProjectileManager::AddProjectile(const std::string&, const glm::vec3&, const glm::vec3&, const HitData&,
                                             GameObject*, GameObject*) {
  ++projectileCounter;
  return nullptr;
}

}  // namespace gorvak
