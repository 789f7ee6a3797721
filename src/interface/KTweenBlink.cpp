/*
 * Blinks graphics with two countdowns, one for the on phase and one for the off phase. SetValue
 * arms the timers and the counter, ChangeValue drives CountDown while playing, and SwitchOff and
 * SwitchOn flip the value, rearm a timer and apply the result through ObjectType.
 */
#include "interface/KTweenBlink.h"

#include "interface/TweenTargets.h"
#include "platform/core/FieldRules.h"
#include "platform/ui/Graphic.h"

namespace gorvak {

void KTweenBlink::SetValue() {
  const Graphic* graphic = FindTweenGraphic(gameObject());
  value = graphic ? graphic->enabled() : true;
  type = graphic ? graphic->kind() : "";
  duration = from + to;
  // The countdown works on a copy, so count itself is unchanged for the next run.
  blinkTimes_ = count;
  onTimer_ = from;
  offTimer_ = to;
}

// The blink keeps its own clocks; the factor is not used. Showing the start
// state (not playing) only applies the value.
void KTweenBlink::ChangeValue(float) {
  if (playing) CountDown(frameStep());
  else ObjectType();
}

void KTweenBlink::CountDown(float step) {
  if (value) {
    // Time past zero is not carried over: with 0.5 seconds and steps of 0.2, the switch comes on
    // the third step, and the next on phase again gets the full 0.5.
    onTimer_ -= step;
    if (onTimer_ <= 0.0f) SwitchOff();
  } else {
    offTimer_ -= step;
    if (offTimer_ <= 0.0f) SwitchOn();
  }
}

void KTweenBlink::SwitchOff() {
  value = false;
  // The counter goes down at each switch off, and a negative one is left alone, so it never ends
  // the blink. With count 2 it reaches 0 at the second switch off, and the following SwitchOn
  // stops the tween. This branch is met when count starts at 0.
  if (blinkTimes_ == 0) {
    value = !deactivateWhenDone;
    playing = false;
  } else if (blinkTimes_ > 0) {
    --blinkTimes_;
  }
  onTimer_ = from;
  tweenTimer = 0.0f;
  ObjectType();
}

void KTweenBlink::SwitchOn() {
  value = true;
  if (blinkTimes_ == 0) {
    // The last off phase is over; the graphic stays off if it is to end deactivated.
    if (deactivateWhenDone) value = false;
    playing = false;
  }
  offTimer_ = to;
  tweenTimer = 0.0f;
  ObjectType();
}

void KTweenBlink::ObjectType() {
  for (Graphic* graphic : TweenGraphics(gameObject(), includeChildren)) graphic->SetEnabled(value);
}

const FieldTable<KTweenBlink>& KTweenBlink::Fields() {
  // A blink's pass is one time on and one time off.
  static const FieldTable<KTweenBlink> table =
      FieldTable<KTweenBlink>()
          .Inherit(KTweener::Fields())
          .Add(
              "from", ValueKind::Float, [](const KTweenBlink& b) { return FieldValue::Float(b.from); },
              [](KTweenBlink& b, const FieldValue& v) {
                b.from = NonNegative(v);
                // Setters are used instead of plain member pointers because duration must follow
                // both times: 0.5 and 0.75 give 1.25.
                b.duration = b.from + b.to;
              })
          .Add(
              "to", ValueKind::Float, [](const KTweenBlink& b) { return FieldValue::Float(b.to); },
              [](KTweenBlink& b, const FieldValue& v) {
                b.to = NonNegative(v);
                b.duration = b.from + b.to;
              })
          .Add("count", &KTweenBlink::count)
          .Add("deactivateWhenDone", &KTweenBlink::deactivateWhenDone)
          .Add("includeChildren", &KTweenBlink::includeChildren);
  return table;
}

}  // namespace gorvak
