#pragma once

#include "interface/AnimationCurve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

// The timing every interface tween shares: a delay, passes of a duration
// shaped by a curve, played once, looped or back and forth, forwards or
// backwards. The concrete tween turns the factor into a value and applies
// it. A tween replays whenever its object is switched on.
class KTweener : public Behaviour {
 public:
  static const FieldTable<KTweener>& Fields();

  enum class Style { Once = 0, Loop = 1, PingPong = 2 };

  bool tweenerVisible = true;
  Style playStyle = Style::Once;
  AnimationCurve animationCurve = AnimationCurve::Linear();
  float duration = 1.0f;
  float startDelay = 0.0f;
  bool ignoreTimescale = true;
  float tweenTimer = 0.0f;
  int reverse = 0;
  bool playing = true;
  bool resetAndPlayOnEnable = true;

  // A frame never moves a tween further than this.
  static constexpr float kMaximumStep = 0.2f;
  // Where a backward pass starts, just inside the pass.
  static constexpr float kReverseInset = 0.01f;

  void Play();
  void PlayForward();
  void PlayReverse();
  void PlayBack();
  void ResetToBegin();
  void Stop();
  void Sample(float factor);
  void SetPlayStyle(Style style) { playStyle = style; }
  void SetActive(bool active) { SetEnabled(active); }

  // One frame of real time (the frame loop passes the unscaled step).
  void Advance(float realStep);

  // Read the target into the value and take from/to as start and end.
  virtual void SetValue() {}
  // Set the value from start, end and factor, then apply it.
  virtual void ChangeValue(float) {}
  // Write the value to the target.
  virtual void ObjectType() {}
  // Start at the current value, end at `to`.
  virtual void SetStartValue() {}
  // Start at `from`, end at the current value.
  virtual void SetEndValue() {}

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

  bool backwards() const { return reverse == -1; }
  // The real time the current frame moves the tween by.
  float frameStep() const { return frameStep_; }

 private:
  void FinishPass();

  float frameStep_ = 0.0f;
};

}  // namespace gorvak
