#pragma once

#include <glm/glm.hpp>

#include "interface/KTweenValue.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

// Turns an object between two sets of world Euler angles, each angle on its own.
class KTweenRotation : public KTweenValue<glm::vec3> {
 public:
  static const FieldTable<KTweenRotation>& Fields();

  KTweenRotation() : KTweenValue(glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f)) {}


  void SetValue() override;
  void ObjectType() override;
};

}  // namespace gorvak
