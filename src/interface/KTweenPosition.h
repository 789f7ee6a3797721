#pragma once

#include <glm/glm.hpp>

#include "interface/KTweenValue.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

// Moves an element's anchored position. With relativeToObject, from and to are offsets from where the element was placed.
class KTweenPosition : public KTweenValue<glm::vec3> {
 public:
  static const FieldTable<KTweenPosition>& Fields();

  KTweenPosition() : KTweenValue(glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f)) {}

  bool relativeToObject = false;

 private:
  // Where the element was first placed; relative moves stay anchored to it
  // however often the tween replays.
  bool hasBase_ = false;
  glm::vec3 base_{0.0f};

  void SetValue() override;
  void ObjectType() override;
};

}  // namespace gorvak
