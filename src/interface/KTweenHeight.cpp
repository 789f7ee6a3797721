/*
 * Tweens the height of a rectangle: SetValue reads the current height and the limits, and
 * ObjectType writes the value back.
 */
#include "interface/KTweenHeight.h"

#include "interface/TweenTargets.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace gorvak {

void KTweenHeight::SetValue() {
  // Without a rectangle, value keeps what it had, but the limits are still set.
  if (const RectTransform* rect = FindTweenRect(gameObject())) value = rect->size().y;
  start = from;
  end = to;
}

void KTweenHeight::ObjectType() {
  // The current width is read again at each write: a 200 by 50 rectangle with value 80 becomes 200
  // by 80.
  if (RectTransform* rect = FindTweenRect(gameObject())) rect->SetSize(glm::vec2(rect->size().x, value));
}

const FieldTable<KTweenHeight>& KTweenHeight::Fields() {
  static const FieldTable<KTweenHeight> table = FieldTable<KTweenHeight>()
                                                    .Inherit(KTweener::Fields())
                                                    .Add("from", &KTweenHeight::from)
                                                    .Add("to", &KTweenHeight::to);
  return table;
}

}  // namespace gorvak
