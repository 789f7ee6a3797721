#pragma once

#include <string>
#include <string_view>

#include "platform/animation/AnimationClip.h"

namespace gorvak {

// Clip files (".clip"), one statement a line:
//   length 1.2                       seconds
//   loop                             play round and round (default: once)
//   rotate Spine1 0 0 5 0 | 0.6 0 -5 0 | 1.2 0 5 0
//                                    keys of time and Euler degrees from rest
//   move Bip 0 0 0 0 | 0.6 0 0.04 0  keys of time and offset from rest
//   event 0.3 PlaySFX GorvakStep_5   an operation and its one argument
// The clip is named after its file. Faults throw TextError.
AnimationClip ParseClip(std::string_view text, const std::string& file, std::string name);
AnimationClip LoadClipFile(const std::string& path);

}  // namespace gorvak
