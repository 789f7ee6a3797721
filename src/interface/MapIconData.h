#pragma once

#include <string>

#include "data/RecordFields.h"

namespace gorvak {

// How one kind of map icon looks, filled by name from its entry in the shared
// "MapIcons" set. A kind without an entry gets no icon.
struct MapIconData {
  std::string prefab;        // template "Prefabs/2D/" + prefab + "_Prefab"
  float scale = 1.0f;        // metres across, on both horizontal axes
  bool minimapIcon = false;  // also an edge pointer while the object is off the radar

  static const RecordFields<MapIconData>& DataFields();
};

}  // namespace gorvak
