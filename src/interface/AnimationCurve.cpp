/*
 * Evaluates a curve through keys by blending the two neighbours of a time. The constructor sorts
 * the keys once, and the end checks and the binary search in Evaluate rely on that order.
 */
#include "interface/AnimationCurve.h"

#include <algorithm>

namespace gorvak {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // Keys of equal time keep their given order and form a step: the curve arrives at the first and
  // leaves from the last.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear() { return AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}); }

AnimationCurve AnimationCurve::EaseInOut() {
  return AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  const auto next =
      std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& key) { return t < key.time; });
  const Key& a = *(next - 1);
  const Key& b = *next;
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  const float t = (time - a.time) / span;
  const float t2 = t * t;
  // Tangents are slopes per unit of time while t runs from 0 to 1, hence the factor span below.
  // EaseInOut at 0.25 gives -2 * 0.015625 + 3 * 0.0625 = 0.15625.
  const float t3 = t2 * t;
  // Cubic Hermite basis.
  return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
         (t3 - t2) * span * b.inTangent;
}

}  // namespace gorvak
