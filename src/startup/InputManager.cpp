#include "startup/InputManager.h"

#include "data/Data.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "startup/LevelCalls.h"

namespace gorvak {

namespace {

bool PauseReleased() {
  return Input::GetKeyUp("P") || Input::GetKeyUp("Escape") || Input::GetButtonUp("Joystick Pause");
}

}  // namespace

void InputManager::Update() {
  if (!Data::Get().pausingAllowed || subPanelOpen_ || !PauseReleased()) return;
  if (handledFrame_ == Time::frameCount()) return;
  handledFrame_ = Time::frameCount();
  if (Data::Get().pause) {
    LevelCalls::UnPauseGame();
  } else {
    LevelCalls::PauseGame();
  }
}

}  // namespace gorvak
