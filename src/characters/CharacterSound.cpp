#include "characters/CharacterSound.h"

#include "audio/AudioManager.h"
#include "data/ServiceSlot.h"

namespace gorvak {

void PlayCharacterSound(const std::string& aSFXName) {
  if (AudioManager* audio = ServiceSlot<AudioManager>::Find()) audio->PlaySFX(aSFXName);
}

}  // namespace gorvak
