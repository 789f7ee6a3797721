/*
 * Turns pointer positions into axis values written to VirtualInput. A drag is measured from the
 * resting place, cut to the range and scaled; release and a change of axes go through the same
 * Write.
 */
#include "platform/input/VirtualJoystick.h"

#include <glm/geometric.hpp>

#include "platform/input/VirtualInput.h"

namespace gorvak {

VirtualJoystick::VirtualJoystick(VirtualInput& input, std::string horizontalAxis, std::string verticalAxis,
                                 float movementRange)
    : input_(input),
      horizontalAxis_(std::move(horizontalAxis)),
      verticalAxis_(std::move(verticalAxis)),
      movementRange_(movementRange) {}

void VirtualJoystick::SetAxes(std::string horizontalAxis, std::string verticalAxis) {
  // The old names must not keep a deflection nobody can release any more.
  Write(glm::vec2(0.0f));
  horizontalAxis_ = std::move(horizontalAxis);
  verticalAxis_ = std::move(verticalAxis);
  // A stick still held keeps its deflection, now under the new names.
  Write(movementRange_ > 0.0f ? offset_ / movementRange_ : glm::vec2(0.0f));
}

void VirtualJoystick::SetStartPosition(glm::vec2 position) {
  start_ = position;
  Release();
}

void VirtualJoystick::Drag(glm::vec2 pointer) {
  glm::vec2 offset = pointer - start_;
  if (axesToUse_ == StickAxes::OnlyHorizontal) offset.y = 0.0f;
  if (axesToUse_ == StickAxes::OnlyVertical) offset.x = 0.0f;
  const float length = glm::length(offset);
  // Shortening keeps the direction: with a range of 100, (300, 400) is 500 long, becomes (60, 80)
  // and writes 0.6 and 0.8.
  if (length > movementRange_ && length > 0.0f) offset *= movementRange_ / length;
  offset_ = offset;
  Write(movementRange_ > 0.0f ? offset_ / movementRange_ : glm::vec2(0.0f));
}

void VirtualJoystick::Release() {
  offset_ = glm::vec2(0.0f);
  Write(offset_);
}

void VirtualJoystick::Write(glm::vec2 value) {
  // An unused axis or an empty name is skipped, not zeroed.
  if (axesToUse_ != StickAxes::OnlyVertical && !horizontalAxis_.empty()) input_.SetAxis(horizontalAxis_, value.x);
  if (axesToUse_ != StickAxes::OnlyHorizontal && !verticalAxis_.empty()) input_.SetAxis(verticalAxis_, value.y);
}

}  // namespace gorvak
