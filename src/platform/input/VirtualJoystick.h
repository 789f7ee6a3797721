#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace gorvak {

class VirtualInput;

// Which of its two axes an on-screen stick drives.
enum class StickAxes { Both, OnlyHorizontal, OnlyVertical };

// The logic of an on-screen joystick: a knob dragged away from its resting
// place writes two virtual axes, -1..1 at the edge of its range, and lets
// them go to 0 when released. The interface moves sticks between screen
// corners when the vehicle changes the layout; SetStartPosition then gives
// the stick its new resting place. The axes it drives can change at run time
// too, so one stick can steer on foot and aim in a turret.
class VirtualJoystick {
 public:
  VirtualJoystick(VirtualInput& input, std::string horizontalAxis, std::string verticalAxis,
                  float movementRange = 100.0f);

  void SetAxes(std::string horizontalAxis, std::string verticalAxis);
  void SetAxesToUse(StickAxes axes) { axesToUse_ = axes; }
  void SetMovementRange(float pixels) { movementRange_ = pixels; }

  // The resting place, in screen pixels (up positive).
  void SetStartPosition(glm::vec2 position);
  glm::vec2 startPosition() const { return start_; }

  // The pointer holds the knob at this screen position.
  void Drag(glm::vec2 pointer);
  // The pointer let go: the knob returns and the axes read 0.
  void Release();

  // Where the knob is drawn.
  glm::vec2 knobPosition() const { return start_ + offset_; }

 private:
  void Write(glm::vec2 value);

  VirtualInput& input_;
  std::string horizontalAxis_;
  std::string verticalAxis_;
  float movementRange_;
  StickAxes axesToUse_ = StickAxes::Both;
  glm::vec2 start_{0.0f};
  glm::vec2 offset_{0.0f};
};

}  // namespace gorvak
