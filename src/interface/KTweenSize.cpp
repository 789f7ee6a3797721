#include "interface/KTweenSize.h"

#include "interface/TweenTargets.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace gorvak {

namespace {
RectTransform* RectOf(const Component& tween) { return tween.gameObject().GetComponent<RectTransform>(); }
}  // namespace

void KTweenSize::SetValue() {
  if (const RectTransform* rect = RectOf(*this)) value = rect->size();
  start = from;
  end = to;
}

void KTweenSize::ObjectType() {
  if (RectTransform* rect = RectOf(*this)) rect->SetSize(value);
}

const FieldTable<KTweenSize>& KTweenSize::Fields() {
  static const FieldTable<KTweenSize> table =
      FieldTable<KTweenSize>().Inherit(KTweener::Fields()).Add("from", &KTweenSize::from).Add("to", &KTweenSize::to);
  return table;
}

}  // namespace gorvak
