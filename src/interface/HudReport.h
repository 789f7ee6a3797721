#pragma once

#include <nlohmann/json.hpp>

namespace gorvak {

// The HUD as the end-of-run report shows it: the texts of the score, the
// wallet, the targets and the clock, the weapon's icon and rounds, the
// crosshair, both bars with their warnings, the card on screen, the kill
// streak and the hit flash. Null while there is no HUD.
nlohmann::ordered_json HudReport();

}  // namespace gorvak
