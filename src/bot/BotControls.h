#pragma once

#include <glm/glm.hpp>

namespace gorvak {

// One frame of what the bot's hands do, in the names of the input
// configuration: the movement axes, the look axes and the buttons held (use
// is a press of this frame).
struct BotControls {
  float horizontal = 0.0f;  // "Horizontal"
  float vertical = 0.0f;    // "Vertical"
  glm::vec2 look{0.0f};     // "Mouse X", "Mouse Y"
  bool fire1 = false;       // "Fire1"
  bool fire2 = false;       // "Fire2"
  bool jump = false;        // "Jump": a car's drift, a helicopter's climb
  bool crouch = false;      // "Crouch": a helicopter's descent
  bool use = false;         // "Use": in or out
};

}  // namespace gorvak
