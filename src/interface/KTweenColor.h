#pragma once

#include <string>

#include "interface/KTweener.h"
#include "platform/ui/UiTypes.h"

namespace gorvak {

// Changes the colour of an image, raw image or text (and those below it).
class KTweenColor : public KTweener {
 public:
  Color from{1.0f};
  Color to{1.0f};
  Color start{1.0f};
  Color end{1.0f};
  Color value{1.0f};
  std::string type;
  bool includeChildren = true;

  void SetValue() override;
  void ChangeValue(float factor) override;
  void ObjectType() override;
  void SetStartValue() override;
  void SetEndValue() override;
};

}  // namespace gorvak
