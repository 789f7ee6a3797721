#include "interface/KTweenPosition.h"

#include "interface/TweenTargets.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace gorvak {

// An element is placed by its anchored position, so that is both what is
// read and what is written (and the base of relative moves); plain objects
// use their world position.
void KTweenPosition::SetValue() {
  const RectTransform* rect = FindTweenRect(gameObject());
  value = rect ? glm::vec3(rect->anchoredPosition, 0.0f) : transform().position();
  if (!hasBase_) {
    base_ = value;
    hasBase_ = true;
  }
  const glm::vec3 base = relativeToObject ? base_ : glm::vec3(0.0f);
  start = from + base;
  end = to + base;
}

void KTweenPosition::ObjectType() {
  if (RectTransform* rect = FindTweenRect(gameObject())) rect->anchoredPosition = glm::vec2(value);
  else transform().SetPosition(value);
}

const FieldTable<KTweenPosition>& KTweenPosition::Fields() {
  static const FieldTable<KTweenPosition> table = FieldTable<KTweenPosition>()
                                                      .Inherit(KTweener::Fields())
                                                      .Add("from", &KTweenPosition::from)
                                                      .Add("to", &KTweenPosition::to)
                                                      .Add("relativeToObject", &KTweenPosition::relativeToObject);
  return table;
}

}  // namespace gorvak
