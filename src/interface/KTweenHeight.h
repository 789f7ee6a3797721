#pragma once

#include <glm/glm.hpp>

#include "interface/KTweenValue.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

// Changes the height of an element's rectangle (the width stays).
class KTweenHeight : public KTweenValue<float> {
 public:
  static const FieldTable<KTweenHeight>& Fields();

  KTweenHeight() : KTweenValue(100.0f, 0.0f, 0.0f, 0.0f, 0.0f) {}


  void SetValue() override;
  void ObjectType() override;
};

}  // namespace gorvak
