#pragma once

#include <glm/glm.hpp>

#include "interface/KTweener.h"

namespace gorvak {

// Changes the width of an element's rectangle (the height stays).
class KTweenWidth : public KTweener {
 public:
  float from{100.0f};
  float to{0.0f};
  float start{};
  float end{};
  float value{};

  void SetValue() override;
  void ChangeValue(float factor) override;
  void ObjectType() override;
  void SetStartValue() override { start = value, end = to; }
  void SetEndValue() override { start = from, end = value; }
};

}  // namespace gorvak
