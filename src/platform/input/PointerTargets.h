#pragma once

#include <optional>
#include <string_view>

#include <glm/glm.hpp>

namespace gorvak {

// Where the interface shows things, in window pixels with y from the top, so
// a scripted run can point at it: the interface service answers.
class PointerTargets {
 public:
  virtual ~PointerTargets() = default;
  // A point of the interface's canvas in canvas units from its top left.
  virtual glm::vec2 CanvasToPixel(const glm::vec2& canvasPoint) const = 0;
  // The centre of the topmost shown object of that name; none when nothing
  // of that name is shown.
  virtual std::optional<glm::vec2> ShownCentre(std::string_view name) const = 0;
};

}  // namespace gorvak
