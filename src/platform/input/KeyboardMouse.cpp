/*
 * Takes input in two stages: the press, release, motion, wheel and text calls write to pending
 * stores, and BeginFrame moves those into the stores that the this-frame queries read. Held bits
 * and the pointer position skip the second stage and change as soon as the call arrives. A key
 * tapped between two frames therefore reads as pressed and released in the next one, but not as
 * held.
 */
#include "platform/input/KeyboardMouse.h"

namespace gorvak {

void KeyboardMouse::PressKey(int scancode) {
  if (!ValidKey(scancode) || keysHeld_[scancode]) return;  // key repeat is not a new press
  keysHeld_[scancode] = true;
  keysPressedPending_[scancode] = true;
}

void KeyboardMouse::ReleaseKey(int scancode) {
  // A release without a held key leaves no edge, which lets ReleaseAll call this for every
  // scancode.
  if (!ValidKey(scancode) || !keysHeld_[scancode]) return;
  keysHeld_[scancode] = false;
  keysReleasedPending_[scancode] = true;
}

void KeyboardMouse::PressMouseButton(int button) {
  if (!ValidButton(button) || buttonsHeld_[button]) return;
  buttonsHeld_[button] = true;
  buttonsPressedPending_[button] = true;
}

void KeyboardMouse::ReleaseMouseButton(int button) {
  if (!ValidButton(button) || !buttonsHeld_[button]) return;
  buttonsHeld_[button] = false;
  buttonsReleasedPending_[button] = true;
}

void KeyboardMouse::MoveMouse(glm::vec2 delta, glm::vec2 position) {
  // Deltas add up until the next frame, while the position keeps the latest value: moves of 3 and
  // -1 give an X axis of 2.
  axesPending_[static_cast<int>(MouseAxis::X)] += delta.x;
  axesPending_[static_cast<int>(MouseAxis::Y)] += delta.y;
  position_ = position;
}

void KeyboardMouse::ScrollWheel(float steps) { axesPending_[static_cast<int>(MouseAxis::Wheel)] += steps; }

void KeyboardMouse::TypeText(std::string_view text) { typedPending_ += text; }

void KeyboardMouse::ReleaseAll() {
  for (int k = 0; k < kKeyCount; ++k) ReleaseKey(k);
  for (int b = 0; b < kMouseButtonCount; ++b) ReleaseMouseButton(b);
}

void KeyboardMouse::BeginFrame() {
  // Edges are overwritten, not merged, so each lasts exactly one frame.
  keysPressed_ = keysPressedPending_;
  keysReleased_ = keysReleasedPending_;
  keysPressedPending_.reset();
  keysReleasedPending_.reset();
  buttonsPressed_ = buttonsPressedPending_;
  buttonsReleased_ = buttonsReleasedPending_;
  buttonsPressedPending_.reset();
  buttonsReleasedPending_.reset();
  axes_ = axesPending_;
  axesPending_ = {};
  typed_ = std::move(typedPending_);
  // A moved-from string has no specified content, so it is emptied before new text is appended.
  typedPending_.clear();
}

// The range check must come first, as the bitset's index operator checks nothing; scancode -1
// reads as not held.
bool KeyboardMouse::KeyHeld(int scancode) const { return ValidKey(scancode) && keysHeld_[scancode]; }
bool KeyboardMouse::KeyPressedThisFrame(int scancode) const { return ValidKey(scancode) && keysPressed_[scancode]; }
bool KeyboardMouse::KeyReleasedThisFrame(int scancode) const {
  return ValidKey(scancode) && keysReleased_[scancode];
}
bool KeyboardMouse::MouseButtonHeld(int button) const { return ValidButton(button) && buttonsHeld_[button]; }
bool KeyboardMouse::MouseButtonPressedThisFrame(int button) const {
  return ValidButton(button) && buttonsPressed_[button];
}
bool KeyboardMouse::MouseButtonReleasedThisFrame(int button) const {
  return ValidButton(button) && buttonsReleased_[button];
}

float KeyboardMouse::MouseAxisValue(MouseAxis axis) const { return axes_[static_cast<int>(axis)]; }

}  // namespace gorvak
