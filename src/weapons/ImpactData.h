#pragma once

#include <string>

#include "data/RecordFields.h"

namespace gorvak {

// One entry of "Impacts": the small effect where a shot lands and its sound.
struct ImpactData {
  std::string prefab = "None";  // "Effects/" + prefab + "_Prefab", also the pool's name
  std::string sound = "None";   // "Effects/" + sound, numbered variants allowed

  static const RecordFields<ImpactData>& DataFields();
};

}  // namespace gorvak
