#pragma once

#include <string>

namespace gorvak {

// Plays an interface-style effect through the audio manager; nothing while
// the game has none (tests, tools).
void PlayCharacterSound(const std::string& aSFXName);

}  // namespace gorvak
