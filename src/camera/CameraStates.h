#pragma once

#include "data/EnumNames.h"

namespace gorvak {

// What a camera does each frame (CameraManager::STATES). Only Follow moves
// it; in the other states it stays where it is.
enum class CameraStates { None, Follow, Mimic, Free };
inline constexpr std::string_view kCameraStatesNames[] = {"None", "Follow", "Mimic", "Free"};
constexpr std::span<const std::string_view> EnumNameTable(CameraStates) { return kCameraStatesNames; }

}  // namespace gorvak
