// The tweens that change an element's rectangle or an object's placement.
#include "interface/KTweenHeight.h"
#include "interface/KTweenPosition.h"
#include "interface/KTweenRotation.h"
#include "interface/KTweenScale.h"
#include "interface/KTweenSize.h"
#include "interface/KTweenWidth.h"
#include "interface/TweenTargets.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace gorvak {

namespace {
// Null for an object without a RectTransform, so each caller tests the result.
RectTransform* RectOf(const Component& tween) { return tween.gameObject().GetComponent<RectTransform>(); }
}  // namespace

// The value comes from the rectangle as it is now, while start and end come from the fields.
// ChangeValue later overwrites value with a point between the two.
void KTweenWidth::SetValue() {
  if (const RectTransform* rect = RectOf(*this)) value = rect->size().x;
  start = from;
  end = to;
}
void KTweenWidth::ChangeValue(float factor) {
  value = ClampedLerp(start, end, factor);
  ObjectType();
}
void KTweenWidth::ObjectType() {
  // The height is read back at write time, so a change made to it elsewhere during the tween is
  // kept.
  if (RectTransform* rect = RectOf(*this)) rect->SetSize(glm::vec2(value, rect->size().y));
}

void KTweenHeight::SetValue() {
  if (const RectTransform* rect = RectOf(*this)) value = rect->size().y;
  start = from;
  end = to;
}
void KTweenHeight::ChangeValue(float factor) {
  value = ClampedLerp(start, end, factor);
  ObjectType();
}
void KTweenHeight::ObjectType() {
  if (RectTransform* rect = RectOf(*this)) rect->SetSize(glm::vec2(rect->size().x, value));
}

// Takes both axes together, so unlike the width and height tweens it preserves neither side.
void KTweenSize::SetValue() {
  if (const RectTransform* rect = RectOf(*this)) value = rect->size();
  start = from;
  end = to;
}
void KTweenSize::ChangeValue(float factor) {
  value = ClampedLerp(start, end, factor);
  ObjectType();
}
void KTweenSize::ObjectType() {
  if (RectTransform* rect = RectOf(*this)) rect->SetSize(value);
}

// An element is placed by its anchored position, so that is both what is
// read and what is written (and the base of relative moves); plain objects
// use their world position.
void KTweenPosition::SetValue() {
  const RectTransform* rect = RectOf(*this);
  value = rect ? glm::vec3(rect->anchoredPosition, 0.0f) : transform().position();
  // The base is taken on the first call only. With an element placed at x = 40 and to.x = 100, a
  // relative move ends at 140; a replay starting from there still ends at 140, where a fresh base
  // would give 240.
  if (!hasBase_) {
    base_ = value;
    hasBase_ = true;
  }
  const glm::vec3 base = relativeToObject ? base_ : glm::vec3(0.0f);
  start = from + base;
  end = to + base;
}
void KTweenPosition::ChangeValue(float factor) {
  value = ClampedLerp(start, end, factor);
  ObjectType();
}
void KTweenPosition::ObjectType() {
  // Only x and y reach an element; z is dropped here, just as SetValue reads it as 0.
  if (RectTransform* rect = RectOf(*this)) rect->anchoredPosition = glm::vec2(value);
  else transform().SetPosition(value);
}

// The value is held as Euler angles, so from and to must be in the form that SetEulerAngles takes.
void KTweenRotation::SetValue() {
  value = transform().eulerAngles();
  start = from;
  end = to;
}
void KTweenRotation::ChangeValue(float factor) {
  value = ClampedLerp(start, end, factor);
  ObjectType();
}
void KTweenRotation::ObjectType() { transform().SetEulerAngles(value); }

// Reads and writes the local scale, so the scale of a parent is not part of the value.
void KTweenScale::SetValue() {
  value = transform().localScale();
  start = from;
  end = to;
}
void KTweenScale::ChangeValue(float factor) {
  value = ClampedLerp(start, end, factor);
  ObjectType();
}
void KTweenScale::ObjectType() { transform().SetLocalScale(value); }

}  // namespace gorvak
