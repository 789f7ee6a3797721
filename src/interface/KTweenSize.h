#pragma once

#include <glm/glm.hpp>

#include "interface/KTweenValue.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

// Changes the width and height of an element's rectangle.
class KTweenSize : public KTweenValue<glm::vec2> {
 public:
  static const FieldTable<KTweenSize>& Fields();

  KTweenSize() : KTweenValue(glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f)) {}


  void SetValue() override;
  void ObjectType() override;
};

}  // namespace gorvak
