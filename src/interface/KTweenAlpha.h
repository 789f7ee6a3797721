#pragma once

#include <string>

#include "interface/KTweenValue.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

// Fades the opacity of an image, raw image or text (and those below it).
class KTweenAlpha : public KTweenValue<float> {
 public:
  static const FieldTable<KTweenAlpha>& Fields();

  KTweenAlpha() : KTweenValue(1.0f, 0.0f, 1.0f, 0.0f, 1.0f) {}

  // The graphic kind found: "Image", "RawImage", "Text"; empty with none.
  std::string type;
  bool includeChildren = true;

  void SetValue() override;
  void ObjectType() override;
};

}  // namespace gorvak
