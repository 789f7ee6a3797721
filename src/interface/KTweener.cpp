#include "interface/KTweener.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace gorvak {

void KTweener::Play() {
  playing = true;
  SetStartValue();
}

void KTweener::PlayForward() {
  playing = true;
  tweenTimer = 0.0f;
  reverse = 0;
  SetStartValue();
}

void KTweener::PlayReverse() {
  playing = true;
  reverse = -1;
  tweenTimer = duration - kReverseInset;
  SetEndValue();
}

void KTweener::PlayBack() {
  if (backwards()) PlayForward();
  else PlayReverse();
}

void KTweener::ResetToBegin() { PlayForward(); }

void KTweener::Stop() { playing = false; }

void KTweener::Sample(float factor) {
  playing = false;
  ChangeValue(factor);
}

void KTweener::OnEnable() {
  if (!resetAndPlayOnEnable) return;
  SetValue();
  // Show the start state at once, then wait out the delay.
  playing = false;
  ChangeValue(0.0f);
  playing = true;
  tweenTimer = -startDelay;
}

void KTweener::Start() {
  SetValue();
  if (!backwards()) {
    startDelay = std::abs(startDelay);
    tweenTimer = -startDelay;
  }
}

void KTweener::Update() { Advance(Time::unscaledDeltaTime()); }

void KTweener::Advance(float realStep) {
  if (!ignoreTimescale && Time::timeScale() < 1.0f) return;
  if (!playing) return;
  const float dt = std::min(realStep, kMaximumStep);
  frameStep_ = dt;
  if (tweenTimer < 0.0f) {
    tweenTimer += dt;
    return;
  }
  if (duration == 0.0f) ChangeValue(backwards() ? 0.0f : 1.0f);
  if (tweenTimer >= duration) return;
  tweenTimer += backwards() ? -dt : dt;
  ChangeValue(animationCurve.Evaluate(tweenTimer / duration));
  if (tweenTimer >= 0.0f && tweenTimer < duration) return;
  FinishPass();
}

void KTweener::FinishPass() {
  switch (playStyle) {
    case Style::Once:
      playing = false;
      tweenTimer = duration;
      // Off until its object is switched on again, which replays it.
      DisableUntilReactivated();
      break;
    case Style::Loop:
      tweenTimer = backwards() ? duration - kReverseInset : 0.0f;
      break;
    case Style::PingPong:
      // A forward end turns back just inside the pass; a backward end leaves
      // the timer slightly below 0, which the next frame waits out.
      if (!backwards()) tweenTimer = duration - kReverseInset;
      reverse = backwards() ? 1 : -1;
      break;
  }
}

}  // namespace gorvak
