#pragma once

#include <string_view>

namespace gorvak {

// What kind of build the game plays as, from the globals' "Platform".

// "iOS" and "Android" make the game mobile, on any machine.
bool IsMobilePlatform(std::string_view platform);

// The desktop players and editors: "PC", "Windows", "OSX", "Linux" and their
// editors ("WindowsEditor", "OSXEditor", "LinuxEditor").
bool IsDesktopPlatform(std::string_view platform);

// A web build: "Platform" is "WebGL", or GameData::Get().testWebGL makes another
// build choose its visuals as one. The one test every choice of visuals
// (quality level, camera template, culling) asks.
bool IsWebBuild();

}  // namespace gorvak
