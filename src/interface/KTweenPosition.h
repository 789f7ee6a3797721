#pragma once

#include <glm/glm.hpp>

#include "interface/KTweener.h"

namespace gorvak {

// Moves an element's anchored position. With relativeToObject, from and to are offsets from where the element was placed.
class KTweenPosition : public KTweener {
 public:
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};
  glm::vec3 start{};
  glm::vec3 end{};
  glm::vec3 value{};
  bool relativeToObject = false;

 private:
  // Where the element was first placed; relative moves stay anchored to it
  // however often the tween replays.
  bool hasBase_ = false;
  glm::vec3 base_{0.0f};

  void SetValue() override;
  void ChangeValue(float factor) override;
  void ObjectType() override;
  void SetStartValue() override { start = value, end = to; }
  void SetEndValue() override { start = from, end = value; }
};

}  // namespace gorvak
