#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/AnimatorController.h"

namespace gorvak {

// Controller files (".controller"), one statement a line:
//   clips ../Clips/Humanoid           folder of .clip files, from this file
//   float Horizontal 0                parameters: float, int, bool, trigger
//   bool Jump
//   layer Base 1                      a layer and its weight ...
//   layer UpperBody 1 mask Spine1     ... and the bones it may move
//   state Idle Idle                   a state and its clip (the layer's first
//   state Empty                       state is where it starts; no clip: adds
//   state Hit1 Hit1 speed 1.2         nothing)
//   state Death1 Death1 final         no "any" transition leaves it
//   state Move blend Horizontal Vertical speed 3.4 strides
//                                     "strides": played slower by a figure
//                                     taller than the clips' 1.85 m
//   motion WalkForward 0 1            a clip of the blend and its place
//   transition any Hit1 0.1 when Hit1
//   transition Hit1 Idle 0.2 exit 0.9
//   transition Idle Run 0.2 when Vertical > 0.5 and !Jump
// Faults throw TextError naming the file and line.
std::shared_ptr<const AnimatorController> ParseController(std::string_view text, const std::string& file);
std::shared_ptr<const AnimatorController> LoadControllerFile(const std::string& path);

}  // namespace gorvak
