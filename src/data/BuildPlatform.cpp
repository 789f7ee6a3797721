#include "data/BuildPlatform.h"

#include "data/Data.h"
#include "data/GameData.h"

namespace gorvak {

bool IsMobilePlatform(std::string_view platform) { return platform == "iOS" || platform == "Android"; }

bool IsWebBuild() { return Data::platform == "WebGL" || GameData::testWebGL; }

}  // namespace gorvak
