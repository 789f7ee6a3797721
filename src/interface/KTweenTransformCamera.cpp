/*
 * Adds camera settings to the placement tween by running a Lens beside each Placement. The public
 * overrides call their base version and handle the lens around it, so both parts share one factor
 * and one choice of ends. SetFromValues and SetToValues are not virtual: called through a
 * KTweenTransform reference, they set the placement alone.
 */
#include "interface/KTweenTransformCamera.h"

#include "interface/TweenTargets.h"
#include "platform/render/Camera.h"

namespace gorvak {

Camera* KTweenTransformCamera::camera() const { return gameObject().GetComponent<Camera>(); }

KTweenTransformCamera::Lens KTweenTransformCamera::LensOf(const GameObject* anchor) const {
  const Camera* source = anchor ? anchor->GetComponent<Camera>() : nullptr;
  // The tweened camera stands in for an anchor that has none; with no camera at all, the last
  // blended lens is kept.
  if (!source) source = camera();
  if (!source) return valueLens;
  return Lens{source->backgroundColor, source->fieldOfView, source->farClipPlane, source->nearClipPlane};
}

void KTweenTransformCamera::SetFromValues(const GameObject& anchor) {
  KTweenTransform::SetFromValues(anchor);
  startLens = LensOf(&anchor);
}

void KTweenTransformCamera::SetToValues(const GameObject& anchor) {
  KTweenTransform::SetToValues(anchor);
  endLens = LensOf(&anchor);
}

void KTweenTransformCamera::SetValue() {
  KTweenTransform::SetValue();
  valueLens = LensOf(nullptr);
  startLens = LensOf(fromAnchor());
  endLens = LensOf(toAnchor());
}

void KTweenTransformCamera::ChangeValue(float factor) {
  valueLens.backgroundColor = ClampedLerp(startLens.backgroundColor, endLens.backgroundColor, factor);
  valueLens.fieldOfView = ClampedLerp(startLens.fieldOfView, endLens.fieldOfView, factor);
  valueLens.farClipPlane = ClampedLerp(startLens.farClipPlane, endLens.farClipPlane, factor);
  valueLens.nearClipPlane = ClampedLerp(startLens.nearClipPlane, endLens.nearClipPlane, factor);
  // This must come last: the base finishes in the virtual ObjectType, which writes the lens too
  // and would otherwise send the previous step's values.
  KTweenTransform::ChangeValue(factor);
}

void KTweenTransformCamera::ObjectType() {
  KTweenTransform::ObjectType();
  if (Camera* target = camera()) {
    target->backgroundColor = valueLens.backgroundColor;
    target->fieldOfView = valueLens.fieldOfView;
    target->farClipPlane = valueLens.farClipPlane;
    target->nearClipPlane = valueLens.nearClipPlane;
  }
}

void KTweenTransformCamera::SetStartValue() {
  KTweenTransform::SetStartValue();
  startLens = valueLens;
  endLens = LensOf(toAnchor());
}

void KTweenTransformCamera::SetEndValue() {
  KTweenTransform::SetEndValue();
  startLens = LensOf(fromAnchor());
  endLens = valueLens;
}

}  // namespace gorvak
