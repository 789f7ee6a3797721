#pragma once

#include <cstdint>
#include <string>

#include "data/RecordFields.h"

namespace gorvak {

// One pickup's settings, filled by name from its entry in the shared
// "PickUps" set. lifeTime counts down in the pickup's own copy.
struct PickUpData {
  std::string prefab;      // template "PickUps/" + prefab + "_Prefab"; "PickUp" + the reward name
  std::int32_t value = 0;  // what the HUD's announcement books (cash, score, a count)
  float lifeTime = -1.0f;  // seconds until an uncollected pickup vanishes; 0 or less: it stays
  std::string sound;       // the announcement's sound, read by the HUD
  std::string effect;      // "Effects/" + effect + "_PS" when collected, or "None"

  static const RecordFields<PickUpData>& DataFields();
};

}  // namespace gorvak
