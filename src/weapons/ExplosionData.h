#pragma once

#include <string>

#include "data/RecordFields.h"

namespace gorvak {

// One entry of "Explosions": the blast's effect, its sound and how it shakes
// the camera.
struct ExplosionData {
  std::string prefab = "None";  // "Effects/" + prefab + "_Prefab", also the pool's name
  std::string sound = "None";
  float range = 0.0f;  // the shake fades to nothing at this distance; 0 or less: no shake
  float shake = 0.0f;  // shake at the centre

  static const RecordFields<ExplosionData>& DataFields();
};

}  // namespace gorvak
