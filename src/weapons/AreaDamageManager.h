#pragma once

#include "data/ServiceSlot.h"

namespace gorvak {

// Damage in a growing sphere around an explosion. For now it deals none.
class AreaDamageManager {
 public:
  static AreaDamageManager& Get() { return ServiceSlot<AreaDamageManager>::Get(); }

  // At mission set-up.
  void Initialize();
};

}  // namespace gorvak
