#pragma once

#include <nlohmann/json.hpp>

namespace gorvak {

// The hero as the end-of-run report shows him: where he stands, his health
// and charge, whether he is dead, in bullet time or driving, and his weapons.
// Null while there is no hero (before set-up, after his death).
nlohmann::ordered_json HeroReport();

}  // namespace gorvak
