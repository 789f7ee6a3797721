#pragma once

#include <vector>

namespace gorvak {

// A curve through keys, each with a time, a value and the slopes on either
// side; between two keys the curve is the cubic that meets both values and
// slopes. Before the first key and after the last it holds their values.
class AnimationCurve {
 public:
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
  };

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Key> keys);

  // The tweens' default: from (0, 0) to (1, 1) with slope 1 at both ends.
  static AnimationCurve Linear();
  // Slope 0 at both ends: slow, fast, slow.
  static AnimationCurve EaseInOut();

  float Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace gorvak
