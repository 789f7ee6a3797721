/*
 * Blends the width of a rectangle and leaves the value alone when none is found.
 */
#include "interface/KTweenWidth.h"

#include "interface/TweenTargets.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace gorvak {

void KTweenWidth::SetValue() {
  if (const RectTransform* rect = FindTweenRect(gameObject())) value = rect->size().x;
  start = from;
  end = to;
}

void KTweenWidth::ObjectType() {
  // The height is read at the moment of writing, so a height changed elsewhere during the tween is
  // kept.
  if (RectTransform* rect = FindTweenRect(gameObject())) rect->SetSize(glm::vec2(value, rect->size().y));
}

const FieldTable<KTweenWidth>& KTweenWidth::Fields() {
  static const FieldTable<KTweenWidth> table =
      FieldTable<KTweenWidth>().Inherit(KTweener::Fields()).Add("from", &KTweenWidth::from).Add("to", &KTweenWidth::to);
  return table;
}

}  // namespace gorvak
