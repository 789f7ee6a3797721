#pragma once

#include <glm/glm.hpp>

#include "interface/KTweenValue.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

// Changes the width of an element's rectangle (the height stays).
class KTweenWidth : public KTweenValue<float> {
 public:
  static const FieldTable<KTweenWidth>& Fields();

  KTweenWidth() : KTweenValue(100.0f, 0.0f, 0.0f, 0.0f, 0.0f) {}


  void SetValue() override;
  void ObjectType() override;
};

}  // namespace gorvak
