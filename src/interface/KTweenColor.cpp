/*
 * Tweens the colour of graphics, alpha included. SetValue reads the current colour and takes over
 * the limits, and ObjectType writes the value out. KGradient takes its top colour from value.
 */
#include "interface/KTweenColor.h"

#include "interface/TweenTargets.h"
#include "platform/ui/Graphic.h"

namespace gorvak {

void KTweenColor::SetValue() {
  const Graphic* graphic = FindTweenGraphic(gameObject());
  // Without a graphic the value falls back to opaque white.
  value = graphic ? graphic->color() : Color(1.0f);
  type = graphic ? graphic->kind() : "";
  start = from;
  end = to;
}

void KTweenColor::ObjectType() {
  // Each graphic gets the same colour, whatever its own was before.
  for (Graphic* graphic : TweenGraphics(gameObject(), includeChildren)) graphic->SetColor(value);
}

const FieldTable<KTweenColor>& KTweenColor::Fields() {
  static const FieldTable<KTweenColor> table = FieldTable<KTweenColor>()
                                                   .Inherit(KTweener::Fields())
                                                   .Add("from", &KTweenColor::from)
                                                   .Add("to", &KTweenColor::to)
                                                   .Add("includeChildren", &KTweenColor::includeChildren);
  return table;
}

}  // namespace gorvak
