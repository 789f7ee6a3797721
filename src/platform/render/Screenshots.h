#pragma once

#include <ctime>
#include <string>

namespace gorvak {

// Where F12 puts its pictures: the user's pictures directory as the desktop
// names it ($XDG_PICTURES_DIR, then the user-dirs.dirs file of the config
// directory, then ~/Pictures), in a folder of the game's own.
std::string ScreenshotDirectory();
// "Gorvak 2026-12-23 08-15-02.png" for that moment.
std::string ScreenshotFileName(std::time_t moment);

}  // namespace gorvak
