#pragma once

#include "data/ServiceSlot.h"

namespace gorvak {

// The impact effects of shots on surfaces, from pools. For now it makes none.
class ImpactManager {
 public:
  static ImpactManager& Get() { return ServiceSlot<ImpactManager>::Get(); }

  // At mission set-up.
  void Initialize();
};

}  // namespace gorvak
