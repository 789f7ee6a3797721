#include "interface/KTweenTransform.h"

#include "interface/TweenTargets.h"
#include "platform/ui/RectTransform.h"

namespace gorvak {

KTweenTransform::Placement KTweenTransform::Capture(const GameObject& object) {
  Placement placement;
  placement.position = object.transform().position();
  placement.eulerAngles = object.transform().eulerAngles();
  placement.scale = object.transform().localScale();
  if (const RectTransform* rect = object.GetComponent<RectTransform>()) placement.size = rect->size();
  return placement;
}

void KTweenTransform::SetFromValues(const GameObject& anchor) { start = Capture(anchor); }

void KTweenTransform::SetToValues(const GameObject& anchor) { end = Capture(anchor); }

void KTweenTransform::SetValue() {
  value = Capture(gameObject());
  start = from ? Capture(*from) : value;
  end = to ? Capture(*to) : value;
}

void KTweenTransform::ChangeValue(float factor) {
  value.position = ClampedLerp(start.position, end.position, factor);
  value.eulerAngles = ClampedLerp(start.eulerAngles, end.eulerAngles, factor);
  value.scale = ClampedLerp(start.scale, end.scale, factor);
  value.size = ClampedLerp(start.size, end.size, factor);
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
  end = to ? Capture(*to) : value;
}

void KTweenTransform::SetEndValue() {
  start = from ? Capture(*from) : value;
  end = value;
}

}  // namespace gorvak
