/*
 * Blends a rectangle's size through the base's ChangeValue. When no rectangle is found, SetValue
 * leaves the value as it was but still sets both ends, and ObjectType writes nothing.
 */
#include "interface/KTweenSize.h"

#include "interface/TweenTargets.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace gorvak {

void KTweenSize::SetValue() {
  if (const RectTransform* rect = FindTweenRect(gameObject())) value = rect->size();
  start = from;
  end = to;
}

void KTweenSize::ObjectType() {
  if (RectTransform* rect = FindTweenRect(gameObject())) rect->SetSize(value);
}

const FieldTable<KTweenSize>& KTweenSize::Fields() {
  static const FieldTable<KTweenSize> table =
      FieldTable<KTweenSize>().Inherit(KTweener::Fields()).Add("from", &KTweenSize::from).Add("to", &KTweenSize::to);
  return table;
}

}  // namespace gorvak
