#pragma once

#include <glm/glm.hpp>

#include "interface/KTweener.h"

namespace gorvak {

// Turns an object between two sets of world Euler angles, each angle on its own.
class KTweenRotation : public KTweener {
 public:
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};
  glm::vec3 start{};
  glm::vec3 end{};
  glm::vec3 value{};

  void SetValue() override;
  void ChangeValue(float factor) override;
  void ObjectType() override;
  void SetStartValue() override { start = value, end = to; }
  void SetEndValue() override { start = from, end = value; }
};

}  // namespace gorvak
