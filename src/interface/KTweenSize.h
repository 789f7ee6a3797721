#pragma once

#include <glm/glm.hpp>

#include "interface/KTweener.h"

namespace gorvak {

// Changes the width and height of an element's rectangle.
class KTweenSize : public KTweener {
 public:
  glm::vec2 from{0.0f};
  glm::vec2 to{0.0f};
  glm::vec2 start{};
  glm::vec2 end{};
  glm::vec2 value{};

  void SetValue() override;
  void ChangeValue(float factor) override;
  void ObjectType() override;
  void SetStartValue() override { start = value, end = to; }
  void SetEndValue() override { start = from, end = value; }
};

}  // namespace gorvak
