#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace gorvak {

class VirtualInput;

// What game code reads of the player's input, by the names of the input
// configuration ("Horizontal", "Fire1", "Joystick Pause"). Virtual buttons and
// axes (touch controls, tests) read exactly like the devices. Values hold
// for the whole frame. Without an input service everything reads as idle.
class Input {
 public:
  static float GetAxis(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);

  // Raw keys by SDL's key names ("M", "P", "Escape", "1").
  static bool GetKey(std::string_view keyName);
  static bool GetKeyDown(std::string_view keyName);
  static bool GetKeyUp(std::string_view keyName);

  // Whether any key or mouse button is held, and the text typed since the
  // last frame (UTF-8).
  static bool anyKey();
  static std::string inputString();

  // Window pixels from the top-left corner.
  static glm::vec2 mousePosition();

  // Names of the connected game controllers.
  static std::vector<std::string> GetJoystickNames();

  // The virtual layer that touch controls press; none without an input
  // service.
  static VirtualInput* Virtual();
};

}  // namespace gorvak
