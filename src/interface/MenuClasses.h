#pragma once

namespace gorvak {

// The menu, mission select, the menu's figure and the loading scene, by
// name for scene and template files.
void RegisterMenuClasses();

}  // namespace gorvak
