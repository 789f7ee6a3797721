#pragma once

#include <string>
#include <string_view>

namespace gorvak {

// Plays an interface-style effect through the audio manager; nothing while
// the game has none (tests, tools).
void PlayCharacterSound(const std::string& aSFXName);

// The sound an animation event names: "Name_N" is one of the variants
// Name1 to Name(N-1), drawn from the game's random source (N of 2 or less
// plays Name1); a name without "_" is itself. A suffix that is not a whole
// number leaves the name as it is and sets malformed.
std::string PickSoundVariant(std::string_view aSoundEffect, bool& malformed);

}  // namespace gorvak
