/*
 * Tweens the opacity of graphics. SetValue reads the current alpha and takes over the limits, and
 * ObjectType writes the value to the graphics. KGradient also reads value from this component.
 */
#include "interface/KTweenAlpha.h"

#include "interface/TweenTargets.h"
#include "platform/ui/Graphic.h"

namespace gorvak {

void KTweenAlpha::SetValue() {
  const Graphic* graphic = FindTweenGraphic(gameObject());
  // Without a graphic the value falls back to fully opaque.
  value = graphic ? graphic->color().a : 1.0f;
  type = graphic ? graphic->kind() : "";
  start = from;
  end = to;
}

void KTweenAlpha::ObjectType() {
  // The graphics are looked up at each call, so no pointer to them is held between frames.
  for (Graphic* graphic : TweenGraphics(gameObject(), includeChildren)) graphic->SetAlpha(value);
}

const FieldTable<KTweenAlpha>& KTweenAlpha::Fields() {
  static const FieldTable<KTweenAlpha> table = FieldTable<KTweenAlpha>()
                                                   .Inherit(KTweener::Fields())
                                                   .Add("from", &KTweenAlpha::from)
                                                   .Add("to", &KTweenAlpha::to)
                                                   .Add("includeChildren", &KTweenAlpha::includeChildren);
  return table;
}

}  // namespace gorvak
