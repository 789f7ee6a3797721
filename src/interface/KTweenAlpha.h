#pragma once

#include <string>

#include "interface/KTweener.h"

namespace gorvak {

// Fades the opacity of an image, raw image or text (and those below it).
class KTweenAlpha : public KTweener {
 public:
  float from = 1.0f;
  float to = 0.0f;
  float start = 1.0f;
  float end = 0.0f;
  float value = 1.0f;
  // The graphic kind found: "Image", "RawImage", "Text"; empty with none.
  std::string type;
  bool includeChildren = true;

  void SetValue() override;
  void ChangeValue(float factor) override;
  void ObjectType() override;
  void SetStartValue() override;
  void SetEndValue() override;
};

}  // namespace gorvak
