#pragma once

#include "interface/KTweener.h"
#include "interface/TweenTargets.h"

namespace gorvak {

// The tweens that carry one value from `from` to `to` (an opacity, a colour,
// a size, a place). Each reads the value from its object (SetValue) and
// writes it back (ObjectType); how a step moves the value and how the two
// play directions pick their ends is the same for all of them.
template <class T>
class KTweenValue : public KTweener {
 public:
  T from;
  T to;
  T start;
  T end;
  T value;

  void ChangeValue(float factor) override {
    value = ClampedLerp(start, end, factor);
    ObjectType();
  }
  void SetStartValue() override {
    start = value;
    end = to;
  }
  void SetEndValue() override {
    start = from;
    end = value;
  }

 protected:
  KTweenValue(T aFrom, T aTo, T aStart, T aEnd, T aValue)
      : from(aFrom), to(aTo), start(aStart), end(aEnd), value(aValue) {}
};

}  // namespace gorvak
