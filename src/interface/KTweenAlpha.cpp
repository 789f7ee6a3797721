#include "interface/KTweenAlpha.h"

#include "interface/TweenTargets.h"
#include "platform/ui/Graphic.h"

namespace gorvak {

void KTweenAlpha::SetValue() {
  const Graphic* graphic = FindTweenGraphic(gameObject());
  value = graphic ? graphic->color().a : 1.0f;
  type = graphic ? graphic->kind() : "";
  start = from;
  end = to;
}

void KTweenAlpha::ObjectType() {
  for (Graphic* graphic : TweenGraphics(gameObject(), includeChildren)) graphic->SetAlpha(value);
}

}  // namespace gorvak
