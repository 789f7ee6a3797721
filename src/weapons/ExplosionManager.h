#pragma once

#include "data/ServiceSlot.h"

namespace gorvak {

// Explosions of the mission, from pools. For now it makes none.
class ExplosionManager {
 public:
  static ExplosionManager& Get() { return ServiceSlot<ExplosionManager>::Get(); }

  // At mission set-up.
  void Initialize();
};

}  // namespace gorvak
