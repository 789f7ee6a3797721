#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "resources/PoolData.h"

namespace gorvak {

// Sits on "Pools" and lists every pool created, for inspection while
// developing.
class PoolVisualizer : public Behaviour {
 public:
  std::vector<PoolDataPtr> allPoolData;
};

}  // namespace gorvak
