#include "weapons/ImpactManager.h"

namespace gorvak {

ImpactManager& ImpactManager::Get() {
  static ImpactManager instance;
  return instance;
}

void ImpactManager::Initialize() {}

}  // namespace gorvak
