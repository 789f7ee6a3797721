/*
 * Answers the game's input questions by passing them to the current InputSystem. Most queries go
 * through Reading, which yields nothing when there is no service or when input is captured, and
 * they then report idle values: false, zero or empty text. The controller names and the virtual
 * layer skip that gate.
 */
#include "platform/input/Input.h"

#include "platform/input/InputSystem.h"

namespace gorvak {

namespace {

// The input service the game's queries read: none while all input is held
// elsewhere.
const InputSystem* Reading() {
  const InputSystem* s = InputSystem::Current();
  return s && !s->captured() ? s : nullptr;
}

}  // namespace

float Input::GetAxis(std::string_view name) {
  const InputSystem* s = Reading();
  return s ? s->Axis(name) : 0.0f;
}

bool Input::GetButton(std::string_view name) {
  const InputSystem* s = Reading();
  return s && s->ButtonHeld(name);
}

bool Input::GetButtonDown(std::string_view name) {
  const InputSystem* s = Reading();
  return s && s->ButtonPressedThisFrame(name);
}

bool Input::GetButtonUp(std::string_view name) {
  const InputSystem* s = Reading();
  return s && s->ButtonReleasedThisFrame(name);
}

bool Input::GetKey(std::string_view keyName) {
  const InputSystem* s = Reading();
  return s && s->KeyHeld(keyName);
}

bool Input::GetKeyDown(std::string_view keyName) {
  const InputSystem* s = Reading();
  return s && s->KeyPressedThisFrame(keyName);
}

bool Input::GetKeyUp(std::string_view keyName) {
  const InputSystem* s = Reading();
  return s && s->KeyReleasedThisFrame(keyName);
}

bool Input::anyKey() {
  const InputSystem* s = Reading();
  return s && s->keyboardMouse().AnyHeld();
}

std::string Input::inputString() {
  const InputSystem* s = Reading();
  return s ? s->keyboardMouse().typedText() : std::string();
}

glm::vec2 Input::mousePosition() {
  const InputSystem* s = Reading();
  return s ? s->keyboardMouse().mousePosition() : glm::vec2(0.0f);
}

// Asks the service directly, so the list stays filled while input is captured.
std::vector<std::string> Input::GetJoystickNames() {
  InputSystem* s = InputSystem::Current();
  return s ? s->controllers().Names() : std::vector<std::string>{};
}

// Capture does not hide the virtual layer: touch controls can still reach it, though GetButton and
// GetAxis read idle meanwhile. Callers must handle null when no service is current.
VirtualInput* Input::Virtual() {
  InputSystem* s = InputSystem::Current();
  return s ? &s->virtualInput() : nullptr;
}

}  // namespace gorvak
