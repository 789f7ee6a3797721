/*
 * Turns a released pause key into one pause or resume of the level. Update asks its gates first
 * and the keys last, then picks the call from Data's pause flag and sends it through LevelCalls.
 */
#include "startup/InputManager.h"

#include "data/Data.h"
#include "interface/InterfaceScript.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "startup/LevelCalls.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

InterfaceScript* Interface() { return dynamic_cast<InterfaceScript*>(Scripts::Get().interfaceScript.get()); }

// Escape is shared with the interface: whoever acts on it first takes it.
bool EscapeReleased() {
  InterfaceScript* interface = Interface();
  return interface ? interface->TakeEscape() : Input::GetKeyUp("Escape");
}

bool PauseReleased() { return Input::GetKeyUp("P") || Input::GetButtonUp("Joystick Pause") || EscapeReleased(); }

bool SubPanelOpen() {
  const InterfaceScript* interface = Interface();
  return interface && interface->PauseSubPanelOpen();
}

}  // namespace

void InputManager::Update() {
  // The keys come last because asking for Escape can take it from the interface; behind a closed
  // gate it is left alone.
  if (!Data::Get().pausingAllowed || subPanelOpen_ || SubPanelOpen() || !PauseReleased()) return;
  if (handledFrame_ == Time::frameCount()) return;
  handledFrame_ = Time::frameCount();
  if (Data::Get().pause) {
    LevelCalls::UnPauseGame();
  } else {
    LevelCalls::PauseGame();
  }
}

}  // namespace gorvak
