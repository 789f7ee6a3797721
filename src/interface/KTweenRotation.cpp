/*
 * Feeds an object's world Euler angles into the shared value tween and writes each step back. The
 * angles blend as plain numbers, so 350 to 10 at factor 0.5 gives 180, the long way round.
 */
#include "interface/KTweenRotation.h"

#include "interface/TweenTargets.h"
#include "platform/core/GameObject.h"

namespace gorvak {

void KTweenRotation::SetValue() {
  value = transform().eulerAngles();
  start = from;
  end = to;
}

void KTweenRotation::ObjectType() { transform().SetEulerAngles(value); }

const FieldTable<KTweenRotation>& KTweenRotation::Fields() {
  static const FieldTable<KTweenRotation> table = FieldTable<KTweenRotation>()
                                                      .Inherit(KTweener::Fields())
                                                      .Add("from", &KTweenRotation::from)
                                                      .Add("to", &KTweenRotation::to);
  return table;
}

}  // namespace gorvak
