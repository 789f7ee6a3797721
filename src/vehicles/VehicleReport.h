#pragma once

#include <nlohmann/json.hpp>

namespace gorvak {

// The live vehicles for --state-out, in the registry's order: key, class,
// controller kind, the family's state, health, position, in use, frozen.
nlohmann::ordered_json VehicleReport();

}  // namespace gorvak
