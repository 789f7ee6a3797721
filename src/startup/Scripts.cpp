/*
 * Makes the audio, input and cheat managers and publishes the first through its ServiceSlot.
 */
#include "startup/Scripts.h"

#include "platform/core/Log.h"

namespace gorvak {

void Scripts::Initialize() {
  Log::Info("[Scripts] Initialize()");
  audioManager = std::make_unique<AudioManager>();
  ServiceSlot<AudioManager>::Install(audioManager.get());
  inputManager = std::make_unique<InputManager>();
  cheatManager = std::make_unique<CheatManager>();
}

Scripts::~Scripts() {
  // A manager installed since by someone else stays registered.
  if (audioManager && ServiceSlot<AudioManager>::Find() == audioManager.get()) ServiceSlot<AudioManager>::Install(nullptr);
}

}  // namespace gorvak
