/*
 * Names are matched whole and with case, so "windows" is neither mobile nor desktop, and "WebGL"
 * is in neither list.
 */
#include "data/BuildPlatform.h"

#include "data/Data.h"
#include "data/GameData.h"

namespace gorvak {

bool IsMobilePlatform(std::string_view platform) { return platform == "iOS" || platform == "Android"; }

bool IsDesktopPlatform(std::string_view platform) {
  static constexpr std::string_view kDesktops[] = {"PC",           "Windows",   "OSX",        "Linux",
                                                   "WindowsEditor", "OSXEditor", "LinuxEditor"};
  for (const std::string_view desktop : kDesktops) {
    if (platform == desktop) return true;
  }
  return false;
}

// The test flag leaves the platform name alone, so a "PC" build under test still counts as
// desktop.
bool IsWebBuild() { return Data::Get().platform == "WebGL" || GameData::Get().testWebGL; }

}  // namespace gorvak
