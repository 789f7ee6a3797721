/*
 * Blends an object's local scale: SetValue reads it and takes from and to as the ends, the base's
 * ChangeValue moves it, and ObjectType writes it back.
 */
#include "interface/KTweenScale.h"

#include "interface/TweenTargets.h"
#include "platform/core/GameObject.h"

namespace gorvak {

void KTweenScale::SetValue() {
  value = transform().localScale();
  start = from;
  end = to;
}

void KTweenScale::ObjectType() { transform().SetLocalScale(value); }

const FieldTable<KTweenScale>& KTweenScale::Fields() {
  static const FieldTable<KTweenScale> table =
      FieldTable<KTweenScale>().Inherit(KTweener::Fields()).Add("from", &KTweenScale::from).Add("to", &KTweenScale::to);
  return table;
}

}  // namespace gorvak
