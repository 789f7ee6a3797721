/*
 * Blends whole placements between two anchors. SetValue captures the object and then both ends,
 * ChangeValue mixes each part and finishes in ObjectType, which writes the result to the object.
 * The anchors are read only when an end is set, so one that moves during a pass is not followed.
 */
#include "interface/KTweenTransform.h"

#include "interface/TweenTargets.h"
#include "platform/core/SceneReference.h"
#include "platform/ui/RectTransform.h"

namespace gorvak {

KTweenTransform::Placement KTweenTransform::Capture(const GameObject& object) {
  Placement placement;
  placement.position = object.transform().position();
  placement.eulerAngles = object.transform().eulerAngles();
  placement.scale = object.transform().localScale();
  // Without a rectangle the size stays 0 by 0.
  if (const RectTransform* rect = object.GetComponent<RectTransform>()) placement.size = rect->size();
  return placement;
}

void KTweenTransform::SetFromValues(const GameObject& anchor) { start = Capture(anchor); }

void KTweenTransform::SetToValues(const GameObject& anchor) { end = Capture(anchor); }

void KTweenTransform::SetValue() {
  value = Capture(gameObject());
  // A missing anchor falls back to the object's own placement, so value must be captured first;
  // with neither anchor the object stays where it is.
  start = fromAnchor() ? Capture(*fromAnchor()) : value;
  end = toAnchor() ? Capture(*toAnchor()) : value;
}

void KTweenTransform::ChangeValue(float factor) {
  value.position = ClampedLerp(start.position, end.position, factor);
  value.eulerAngles = ClampedLerp(start.eulerAngles, end.eulerAngles, factor);
  value.scale = ClampedLerp(start.scale, end.scale, factor);
  value.size = ClampedLerp(start.size, end.size, factor);
  // The call is virtual, so a derived tween can add its own writes to the same step.
  ObjectType();
}

void KTweenTransform::ObjectType() {
  transform().SetPosition(value.position);
  transform().SetEulerAngles(value.eulerAngles);
  transform().SetLocalScale(value.scale);
  if (RectTransform* rect = gameObject().GetComponent<RectTransform>()) rect->SetSize(value.size);
}

void KTweenTransform::SetStartValue() {
  start = value;
  end = toAnchor() ? Capture(*toAnchor()) : value;
}

void KTweenTransform::SetEndValue() {
  start = fromAnchor() ? Capture(*fromAnchor()) : value;
  end = value;
}

GameObject* KTweenTransform::fromAnchor() const {
  // A set handle wins, and the path is then not looked up.
  if (from) return from.get();
  return fromPath.empty() ? nullptr : FindReferencedObject(gameObject(), fromPath);
}

GameObject* KTweenTransform::toAnchor() const {
  if (to) return to.get();
  return toPath.empty() ? nullptr : FindReferencedObject(gameObject(), toPath);
}

const FieldTable<KTweenTransform>& KTweenTransform::Fields() {
  // The names "from" and "to" fill the paths here; the handles are not in the table.
  static const FieldTable<KTweenTransform> table = FieldTable<KTweenTransform>()
                                                       .Inherit(KTweener::Fields())
                                                       .Add("from", &KTweenTransform::fromPath)
                                                       .Add("to", &KTweenTransform::toPath);
  return table;
}

}  // namespace gorvak
