#include "interface/KTweenColor.h"

#include "interface/TweenTargets.h"
#include "platform/ui/Graphic.h"

namespace gorvak {

void KTweenColor::SetValue() {
  const Graphic* graphic = FindTweenGraphic(gameObject());
  value = graphic ? graphic->color() : Color(1.0f);
  type = graphic ? graphic->kind() : "";
  start = from;
  end = to;
}

void KTweenColor::ObjectType() {
  for (Graphic* graphic : TweenGraphics(gameObject(), includeChildren)) graphic->SetColor(value);
}

}  // namespace gorvak
