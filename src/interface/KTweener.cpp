/*
 * Runs a timer that drives the concrete tween's virtual methods. OnEnable and Start read the
 * target and can set the timer to minus the delay; each Update passes real time to Advance, which
 * counts up to 0, moves the timer through the duration and hands the curve's result to
 * ChangeValue. When the timer leaves that range, FinishPass stops, rewinds or turns it. The ends
 * are not read again between passes.
 */
#include "interface/KTweener.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldRules.h"
#include "platform/core/Time.h"

namespace gorvak {

// Keeps the timer and the direction, unlike PlayForward and PlayReverse, and takes the current
// value as the new start.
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
  // A timer equal to the duration would make Advance return before moving it, so a pass of 1
  // second starts at 0.99.
  tweenTimer = duration - kReverseInset;
  SetEndValue();
}

void KTweener::PlayBack() {
  if (backwards()) PlayForward();
  else PlayReverse();
}

void KTweener::ResetToBegin() { PlayForward(); }

void KTweener::Stop() { playing = false; }

// The factor goes straight to the tween, without passing through the curve.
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
  // Any scale below 1, even 0.5, holds the tween and its delay completely instead of slowing them.
  if (!ignoreTimescale && Time::timeScale() < 1.0f) return;
  if (!playing) return;
  // After a hitch of 1 second the timer moves by 0.2, so a short tween is not skipped over in one
  // frame.
  const float dt = std::min(realStep, kMaximumStep);
  frameStep_ = dt;
  if (tweenTimer < 0.0f) {
    tweenTimer += dt;
    return;
  }
  // With a duration of 0 the end value is applied here and the next line returns, so the division
  // below is not reached.
  if (duration == 0.0f) ChangeValue(backwards() ? 0.0f : 1.0f);
  if (tweenTimer >= duration) return;
  tweenTimer += backwards() ? -dt : dt;
  ChangeValue(animationCurve.Evaluate(tweenTimer / duration));
  // A forward pass ends at the duration or beyond, a backward one only below 0, so a timer of
  // exactly 0 gets one more step.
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
    // The overshoot is dropped: a forward pass of 1 second that reached 1.05 starts again at 0,
    // not at 0.05.
    case Style::Loop: tweenTimer = backwards() ? duration - kReverseInset : 0.0f; break;
    case Style::PingPong:
      // A forward end turns back just inside the pass; a backward end leaves
      // the timer slightly below 0, which the next frame waits out.
      if (!backwards()) tweenTimer = duration - kReverseInset;
      // Only -1 counts as backwards, so 1 plays forward just as 0 does.
      reverse = backwards() ? 1 : -1;
      break;
  }
}

namespace {

const Choices<KTweener::Style> kStyles = {
    {"Once", KTweener::Style::Once}, {"Loop", KTweener::Style::Loop}, {"PingPong", KTweener::Style::PingPong}};

// [Linear], [EaseInOut], or keys written as time, value, in slope, out slope.
AnimationCurve CurveFrom(const FieldValue& value) {
  const std::vector<std::string>& items = value.AsList();
  if (items.size() == 1 && items[0] == "Linear") return AnimationCurve::Linear();
  if (items.size() == 1 && items[0] == "EaseInOut") return AnimationCurve::EaseInOut();
  if (items.empty() || items.size() % 4 != 0) {
    throw FieldError("wants [Linear], [EaseInOut] or keys of four numbers each: time, value, in slope, out slope");
  }
  const std::vector<float> numbers = NumberList(value, items.size());
  std::vector<AnimationCurve::Key> keys;
  for (std::size_t i = 0; i < numbers.size(); i += 4) {
    // Equal times are refused as well as falling ones.
    if (!keys.empty() && numbers[i] <= keys.back().time) throw FieldError("the keys' times must rise");
    keys.push_back({numbers[i], numbers[i + 1], numbers[i + 2], numbers[i + 3]});
  }
  return AnimationCurve(std::move(keys));
}

FieldValue CurveText(const AnimationCurve& curve) {
  std::vector<std::string> items;
  for (const AnimationCurve::Key& key : curve.keys()) {
    // Curves are written as their keys, not as a preset's name, and std::to_string keeps six
    // decimals.
    for (const float number : {key.time, key.value, key.inTangent, key.outTangent})
      items.push_back(std::to_string(number));
  }
  return FieldValue::List(std::move(items));
}

}  // namespace

const FieldTable<KTweener>& KTweener::Fields() {
  static const FieldTable<KTweener> table =
      FieldTable<KTweener>()
          .Add("tweenerVisible", &KTweener::tweenerVisible)
          .Add(
              "playStyle", ValueKind::String, [](const KTweener& t) { return ChoiceName(t.playStyle, kStyles); },
              [](KTweener& t, const FieldValue& v) { t.playStyle = Choose(v, kStyles); })
          .Add(
              "animationCurve", ValueKind::List, [](const KTweener& t) { return CurveText(t.animationCurve); },
              [](KTweener& t, const FieldValue& v) { t.animationCurve = CurveFrom(v); })
          .Add(
              "duration", ValueKind::Float, [](const KTweener& t) { return FieldValue::Float(t.duration); },
              [](KTweener& t, const FieldValue& v) {
                if (v.AsFloat() <= 0.0f) throw FieldError("a tween lasts more than 0 seconds");
                t.duration = v.AsFloat();
              })
          .Add(
              "startDelay", ValueKind::Float, [](const KTweener& t) { return FieldValue::Float(t.startDelay); },
              [](KTweener& t, const FieldValue& v) { t.startDelay = NonNegative(v); })
          .Add("ignoreTimescale", &KTweener::ignoreTimescale)
          .Add("playing", &KTweener::playing)
          .Add("resetAndPlayOnEnable", &KTweener::resetAndPlayOnEnable);
  return table;
}

}  // namespace gorvak
