#pragma once

#include <vector>

namespace gorvak {

class GameObject;
class Graphic;
class RectTransform;

// The graphic a colour tween works on: the first image, raw image or text
// of the object, in that order; none when it has none.
Graphic* FindTweenGraphic(const GameObject& object);
// That graphic, and with includeChildren every graphic of the object and its
// active descendants as well.
std::vector<Graphic*> TweenGraphics(const GameObject& object, bool includeChildren);

// The rectangle a size or position tween works on: the object's own.
RectTransform* FindTweenRect(const GameObject& object);

// Interpolation with the factor held to 0..1, so an overshooting last step
// lands on the end value.
template <class T>
T ClampedLerp(const T& start, const T& end, float factor) {
  const float t = factor < 0.0f ? 0.0f : (factor > 1.0f ? 1.0f : factor);
  return start + (end - start) * t;
}

}  // namespace gorvak
