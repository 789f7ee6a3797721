/*
 * Tweens the field of view of the Camera on the same object. SetValue reads the current angle and
 * the limits, and ChangeValue computes a value that ObjectType writes. The camera is looked up at
 * each use, so it may be added or removed between calls.
 */
#include "interface/KTweenFOV.h"

#include "interface/TweenTargets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace gorvak {

Camera* KTweenFOV::camera() const { return gameObject().GetComponent<Camera>(); }

void KTweenFOV::SetValue() {
  const Camera* target = camera();
  if (!target) {
    Log::Error(gameObject().name() + " is missing a Camera, Tween requires Camera component to do it's job.");
    // Leaves value, start and end as they were.
    return;
  }
  value = target->fieldOfView;
  start = from;
  end = to;
}

void KTweenFOV::ChangeValue(float factor) {
  if (!camera()) return;
  value = ClampedLerp(start, end, factor);
  ObjectType();
}

void KTweenFOV::ObjectType() {
  if (Camera* target = camera()) target->fieldOfView = value;
}

const FieldTable<KTweenFOV>& KTweenFOV::Fields() {
  static const FieldTable<KTweenFOV> table =
      FieldTable<KTweenFOV>().Inherit(KTweener::Fields()).Add("from", &KTweenFOV::from).Add("to", &KTweenFOV::to);
  return table;
}

}  // namespace gorvak
