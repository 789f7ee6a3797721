/*
 * Drives one alpha tween, and in the last test a position tween, through play, stop, reverse,
 * repeat and replay, and checks value, timer and flags after exact amounts of time. Nearly every
 * test sets the tween's options while the object is off, switches the object on, which starts the
 * pass, and then feeds steps straight to Advance. One test goes through the engine's own frame
 * loop instead. With `from` 0, `to` 1 and a straight curve, alpha in a first forward pass equals
 * the timer, so expected values can be worked out from the number of steps.
 */
#include <gtest/gtest.h>

#include "interface/KTweenAlpha.h"
#include "interface/KTweenPosition.h"
#include "platform/app/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace gorvak::test {
namespace {

// A faded image whose alpha tween is set up while its object is off, then
// switched on; steps are fed by hand in exact binary fractions.
class TweenTimingTest : public ::testing::Test {
 protected:
  TweenTimingTest() {
    GameObject* root = engine.world().CreateObject("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>();
    object = engine.world().CreateObject("Fade", root);
    object->AddComponent<RectTransform>();
    image = object->AddComponent<UiImage>();
    object->SetActive(false);
    tween = object->AddComponent<KTweenAlpha>();
    tween->from = 0.0f;
    tween->to = 1.0f;
  }
  // The time scale is static and outlives the fixture's engine, so a test that slowed or froze
  // time must not pass that on to the next one.
  ~TweenTimingTest() override { Time::SetTimeScale(1.0f); }

  // Eight default steps add up to exactly 1, the length of a whole pass at the tween's default
  // duration.
  void Run(int frames, float step = 0.125f) {
    for (int i = 0; i < frames; ++i) tween->Advance(step);
  }
  float alpha() const { return image->color().a; }

  Engine engine{EngineSettings{}};
  GameObject* object = nullptr;
  UiImage* image = nullptr;
  KTweenAlpha* tween = nullptr;
};

TEST_F(TweenTimingTest, OnceHoldsTheStartThroughTheDelayThenEndsAndSwitchesOff) {
  tween->startDelay = 0.5f;
  object->SetActive(true);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);  // the start state shows at once
  // Four steps are 0.5, just the delay: the timer has climbed from -0.5 to 0 and alpha has yet to
  // move.
  Run(4);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
  Run(4);
  EXPECT_FLOAT_EQ(alpha(), 0.5f);
  EXPECT_TRUE(tween->enabled());
  Run(4);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  EXPECT_FALSE(tween->playing);
  EXPECT_FALSE(tween->enabled());
  EXPECT_FLOAT_EQ(tween->tweenTimer, 1.0f);
  // Switching the object on again replays it from the start.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
  EXPECT_TRUE(tween->playing);
}

// Nobody switches the tween on: switching its object, or an object above
// it, off and on again replays it from the start, every time.
TEST_F(TweenTimingTest, OnceReplaysAtEveryActivationOfItsObject) {
  tween->startDelay = 0.5f;
  GameObject& canvas = *object->parent();
  // The canvas round checks that activation reaches the tween through its parent; the object's own
  // rounds before and after show that the order does not matter.
  for (GameObject* switched : {object, &canvas, object}) {
    object->SetActive(true);
    // Four steps of delay and eight of the pass.
    Run(12);
    ASSERT_FALSE(tween->enabled());
    ASSERT_FLOAT_EQ(alpha(), 1.0f);
    switched->SetActive(false);
    switched->SetActive(true);
    EXPECT_TRUE(tween->enabled()) << switched->name();
    EXPECT_TRUE(tween->playing);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_FLOAT_EQ(tween->tweenTimer, -0.5f);
    Run(8);
    EXPECT_FLOAT_EQ(alpha(), 0.5f) << switched->name();
    Run(4);
    // Leaves the object off, so that the next round's SetActive(true) is a real activation and
    // replays the finished tween.
    object->SetActive(false);
  }
}

TEST_F(TweenTimingTest, ATweenSwitchedOffByHandStaysOffWithItsObject) {
  object->SetActive(true);
  // The pass ends here and the tween switches itself off, a state that activation alone would
  // undo.
  Run(8);
  object->SetActive(false);
  tween->SetEnabled(false);  // someone's choice, not the end of a pass
  object->SetActive(true);
  EXPECT_FALSE(tween->enabled());
}

TEST_F(TweenTimingTest, StopHoldsTheValueAndPlayGoesOnFromIt) {
  object->SetActive(true);
  Run(4);
  tween->Stop();
  EXPECT_FALSE(tween->playing);
  Run(4);
  EXPECT_FLOAT_EQ(alpha(), 0.5f);
  EXPECT_FLOAT_EQ(tween->tweenTimer, 0.5f);
  // Play starts from the value shown towards `to`, at the same timer.
  tween->Play();
  EXPECT_TRUE(tween->playing);
  Run(2);
  // Two more steps bring the timer from 0.5 to 0.75, which now spans the stretch from 0.5 to 1:
  // 0.5 + 0.5 * 0.75 = 0.875.
  EXPECT_FLOAT_EQ(alpha(), 0.5f + 0.5f * 0.75f);
}

TEST_F(TweenTimingTest, PlayBackTurnsEachWayFromWhereTheValueIs) {
  object->SetActive(true);
  Run(4);  // halfway up: 0.5
  tween->PlayBack();
  EXPECT_EQ(tween->reverse, -1);
  EXPECT_FLOAT_EQ(tween->tweenTimer, 1.0f - KTweener::kReverseInset);
  Run(4);  // backwards from 0.5 towards `from`
  // Four steps back from 0.99 leave the timer at 0.49, so alpha is 0.49 of the 0.5 it set out
  // from, or 0.245.
  EXPECT_NEAR(alpha(), 0.5f * 0.49f, 1e-5);
  const float turnedAt = alpha();
  tween->PlayBack();
  EXPECT_EQ(tween->reverse, 0);
  EXPECT_FLOAT_EQ(tween->tweenTimer, 0.0f);
  Run(4);  // forwards again from where it was, towards `to`
  // The timer restarted at 0 and is now 0.5, so half the way left is covered: 0.245 + 0.755 * 0.5
  // = 0.6225.
  EXPECT_NEAR(alpha(), turnedAt + (1.0f - turnedAt) * 0.5f, 1e-5);
  Run(4);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  EXPECT_FALSE(tween->playing);
}

// A curve with the alpha expected when the timer is at 0.25 and at 0.5. The ease in and out value
// is 3t² - 2t³ at a quarter: 0.1875 - 0.03125 = 0.15625.
struct CurveCase {
  const char* name;
  AnimationCurve curve;
  float atQuarter;
  float atHalf;
};

TEST_F(TweenTimingTest, EachCurveShapesTheFactor) {
  const CurveCase cases[] = {
      {"linear", AnimationCurve::Linear(), 0.25f, 0.5f},
      {"ease in and out", AnimationCurve::EaseInOut(), 0.15625f, 0.5f},
      // Rises to 1 at the middle and stays: the second half holds the end.
      {"fast then hold", AnimationCurve({{0, 0, 2, 2}, {0.5f, 1, 2, 0}, {1, 1, 0, 0}}), 0.5f, 1.0f},
  };
  for (const CurveCase& c : cases) {
    SCOPED_TRACE(c.name);
    tween->animationCurve = c.curve;
    // The previous case ran to its end, so switching off and on gives each curve a fresh pass from
    // 0.
    object->SetActive(false);
    tween->SetEnabled(true);
    object->SetActive(true);
    Run(2);
    EXPECT_NEAR(alpha(), c.atQuarter, 1e-5);
    Run(2);
    EXPECT_NEAR(alpha(), c.atHalf, 1e-5);
    Run(4);
    EXPECT_NEAR(alpha(), 1.0f, 1e-6);
  }
}

TEST_F(TweenTimingTest, LoopStartsOverAfterEachPass) {
  tween->playStyle = KTweener::Style::Loop;
  object->SetActive(true);
  Run(8);
  EXPECT_FLOAT_EQ(tween->tweenTimer, 0.0f);
  EXPECT_TRUE(tween->playing);
  Run(2);
  EXPECT_FLOAT_EQ(alpha(), 0.25f);
}

TEST_F(TweenTimingTest, PingPongRunsBackFromJustInsideTheEndAndAlternates) {
  tween->playStyle = KTweener::Style::PingPong;
  object->SetActive(true);
  Run(8);
  EXPECT_EQ(tween->reverse, -1);
  EXPECT_FLOAT_EQ(tween->tweenTimer, 1.0f - KTweener::kReverseInset);
  Run(4);
  // The turn put the timer at 0.99, and four steps back take off 0.5.
  EXPECT_NEAR(alpha(), (0.99f - 0.5f), 1e-5);
  Run(4);  // past the start: turns forward, the timer a little below 0
  // The timer went from 0.49 to -0.01. Turning forward here sets `reverse` to 1, while a second
  // PlayBack leaves it at 0.
  EXPECT_EQ(tween->reverse, 1);
  EXPECT_LT(tween->tweenTimer, 0.0f);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
  Run(1);  // waits out the little overshoot
  Run(4);
  EXPECT_GT(alpha(), 0.3f);
  EXPECT_TRUE(tween->playing);
}

TEST_F(TweenTimingTest, PlayReversePlaysFromTheCurrentValueBackToFrom) {
  object->SetActive(true);
  Run(8);
  // The finished pass switched the tween off. Without this, enabling it again would restart it
  // from 0 and there would be no end value to play back from.
  tween->resetAndPlayOnEnable = false;
  tween->SetEnabled(true);
  tween->PlayReverse();
  EXPECT_EQ(tween->reverse, -1);
  Run(4);
  EXPECT_NEAR(alpha(), 0.49f, 1e-5);
  // Only 0.49 of the way is left, so these 0.5 pass the start and end the tween.
  Run(4);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
  EXPECT_FALSE(tween->playing);
}

TEST_F(TweenTimingTest, LongFramesCountForAtMostTheMaximumStep) {
  object->SetActive(true);
  tween->Advance(0.75f);
  EXPECT_FLOAT_EQ(tween->tweenTimer, KTweener::kMaximumStep);
}

TEST_F(TweenTimingTest, WithoutIgnoringTimescaleItFreezesInSlowMotionAndPause) {
  tween->ignoreTimescale = false;
  object->SetActive(true);
  for (const float scale : {0.1f, 0.0f}) {
    Time::SetTimeScale(scale);
    Run(4);
    EXPECT_FLOAT_EQ(tween->tweenTimer, 0.0f);
  }
  Time::SetTimeScale(1.0f);
  // Half a pass gives exactly 0.5 only if the steps taken at scales 0.1 and 0 added nothing.
  Run(4);
  EXPECT_FLOAT_EQ(alpha(), 0.5f);
}

TEST_F(TweenTimingTest, ZeroDurationJumpsToTheEndAndKeepsPlaying) {
  tween->duration = 0.0f;
  object->SetActive(true);
  Run(3);
  // The value is at `to`, yet the tween does not finish as a Once pass normally does, so code
  // waiting for `playing` to turn false gets no signal here.
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  EXPECT_TRUE(tween->playing);
  EXPECT_TRUE(tween->enabled());
}

TEST_F(TweenTimingTest, RunsInTheFrameLoopOnRealTime) {
  object->SetActive(true);
  Time::SetTimeScale(0.0f);
  for (int i = 0; i < 30; ++i) engine.Step();
  // Thirty frames come to about half a second even at time scale 0, since ignoring the time scale
  // is the default. The tolerance leaves room for about one frame of 1/60.
  EXPECT_NEAR(alpha(), 0.5f, 0.02f);
}

TEST_F(TweenTimingTest, RelativePositionStaysAnchoredToTheFirstPlacementOnReplay) {
  auto* rect = object->GetComponent<RectTransform>();
  rect->anchoredPosition = glm::vec2(100, 50);
  auto* move = object->AddComponent<KTweenPosition>();
  move->relativeToObject = true;
  move->from = glm::vec3(0, -40, 0);
  move->to = glm::vec3(0, 20, 0);
  tween->SetEnabled(false);
  // Both passes must run from 50 - 40 = 10 to 50 + 20 = 70. If the second took its base from where
  // the first ended, it would start at 70 - 40 = 30.
  for (int replay = 0; replay < 2; ++replay) {
    object->SetActive(true);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 10.0f);
    for (int i = 0; i < 8; ++i) move->Advance(0.125f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 70.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 100.0f);
    object->SetActive(false);
    move->SetEnabled(true);
  }
}

}  // namespace
}  // namespace gorvak::test
