#include "data/BuildPlatform.h"

#include "data/Data.h"
#include "data/GameData.h"

namespace gorvak {

bool IsMobilePlatform(std::string_view platform) { return platform == "iOS" || platform == "Android"; }

bool IsWebBuild() { return Data::Get().platform == "WebGL" || GameData::Get().testWebGL; }

}  // namespace gorvak
