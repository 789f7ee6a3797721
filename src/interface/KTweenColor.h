#pragma once

#include <string>

#include "interface/KTweenValue.h"
#include "platform/core/FieldTable.h"
#include "platform/ui/UiTypes.h"

namespace gorvak {

// Changes the colour of an image, raw image or text (and those below it).
class KTweenColor : public KTweenValue<Color> {
 public:
  static const FieldTable<KTweenColor>& Fields();

  KTweenColor() : KTweenValue(Color(1.0f), Color(1.0f), Color(1.0f), Color(1.0f), Color(1.0f)) {}

  std::string type;
  bool includeChildren = true;

  void SetValue() override;
  void ObjectType() override;
};

}  // namespace gorvak
