#include "startup/Scripts.h"

#include "platform/core/Log.h"

namespace gorvak {

void Scripts::Initialize() {
  Log::Info("[Scripts] Initialize()");
  audioManager = std::make_unique<AudioManager>();
  inputManager = std::make_unique<InputManager>();
  // The cheat manager joins here, after the input manager.
}

void Scripts::Reset() {
  audioManager.reset();
  inputManager.reset();
  levelScript.reset();
  interfaceScript.reset();
  gorvak.reset();
  map.reset();
  gamePanel.reset();
  medalsManager.reset();
}

}  // namespace gorvak
