#pragma once

#include <array>
#include <bitset>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/input/InputConfig.h"

namespace gorvak {

// The keyboard and mouse as the game sees them in one frame. Presses and
// releases arrive between frames (from window events or from injection) and
// become this frame's edges at BeginFrame, so a key pressed and released
// between two frames still reads as pressed and released in the next one.
class KeyboardMouse {
 public:
  static constexpr int kKeyCount = 512;  // SDL_NUM_SCANCODES
  static constexpr int kMouseButtonCount = 6;

  // Between frames.
  void PressKey(int scancode);
  void ReleaseKey(int scancode);
  void PressMouseButton(int button);
  void ReleaseMouseButton(int button);
  void MoveMouse(glm::vec2 delta, glm::vec2 position);
  void ScrollWheel(float steps);
  // Text the player typed (UTF-8), as the keyboard layout makes it.
  void TypeText(std::string_view text);
  // Lets go of everything, as when the window loses focus.
  void ReleaseAll();

  // Makes what arrived since the last frame this frame's state.
  void BeginFrame();

  bool KeyHeld(int scancode) const;
  bool KeyPressedThisFrame(int scancode) const;
  bool KeyReleasedThisFrame(int scancode) const;
  bool MouseButtonHeld(int button) const;
  bool MouseButtonPressedThisFrame(int button) const;
  bool MouseButtonReleasedThisFrame(int button) const;
  // Motion in pixels (right and up positive) or wheel steps of this frame.
  float MouseAxisValue(MouseAxis axis) const;
  glm::vec2 mousePosition() const { return position_; }
  // Whether any key or mouse button is held.
  bool AnyHeld() const { return keysHeld_.any() || buttonsHeld_.any(); }
  // The text typed since the last frame.
  const std::string& typedText() const { return typed_; }

 private:
  static bool ValidKey(int scancode) { return scancode >= 0 && scancode < kKeyCount; }
  static bool ValidButton(int button) { return button >= 0 && button < kMouseButtonCount; }

  std::bitset<kKeyCount> keysHeld_;
  std::bitset<kKeyCount> keysPressedPending_;
  std::bitset<kKeyCount> keysReleasedPending_;
  std::bitset<kKeyCount> keysPressed_;
  std::bitset<kKeyCount> keysReleased_;
  std::bitset<kMouseButtonCount> buttonsHeld_;
  std::bitset<kMouseButtonCount> buttonsPressedPending_;
  std::bitset<kMouseButtonCount> buttonsReleasedPending_;
  std::bitset<kMouseButtonCount> buttonsPressed_;
  std::bitset<kMouseButtonCount> buttonsReleased_;
  std::array<float, 3> axesPending_{};
  std::array<float, 3> axes_{};
  glm::vec2 position_{0.0f};
  std::string typedPending_;
  std::string typed_;
};

}  // namespace gorvak
