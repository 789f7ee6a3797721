#pragma once

namespace gorvak {

// The shop, the results, game-over and end-of-game panels and the medal
// overview, by name for scene and template files.
void RegisterOutcomePanelClasses();

}  // namespace gorvak
