#pragma once

#include <glm/glm.hpp>

#include "interface/KTweenValue.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

// Changes the local scale of an object.
class KTweenScale : public KTweenValue<glm::vec3> {
 public:
  static const FieldTable<KTweenScale>& Fields();

  KTweenScale() : KTweenValue(glm::vec3(1.0f), glm::vec3(1.0f), glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f)) {}


  void SetValue() override;
  void ObjectType() override;
};

}  // namespace gorvak
