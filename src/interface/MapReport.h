#pragma once

#include <nlohmann/json.hpp>

namespace gorvak {

// The radar as the end-of-run report shows it, added to the report's "hud"
// object: "mapIcons" (icons alive), "mapIconKinds" (how many of each kind)
// and "minimapPointers" (edge pointers shown now). Zeros without a map.
void AddMapCounts(nlohmann::ordered_json& hud);

}  // namespace gorvak
