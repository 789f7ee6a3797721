#pragma once

#include "data/EnumNames.h"

namespace gorvak {

// What a camera does each frame (CameraManager::STATES). Only Follow moves
// it; in the other states it stays where it is.
GORVAK_ENUM(CameraStates, None, Follow, Mimic, Free)

}  // namespace gorvak
