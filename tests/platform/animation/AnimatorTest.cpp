/*
 * Plays the fixture's small figure and checks which state each layer is in, how its bones are
 * turned and which events reach the receiver. Most tests call Advance themselves, so the time that
 * passes is exact and no engine frame is involved; the test of a disabled animator goes through
 * engine steps instead. Parameters and Play take effect on the bones at the next Advance, which is
 * why some tests advance by zero to read a pose without moving time on.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "AnimatorFixture.h"
#include "platform/core/Log.h"

namespace gorvak::test {
namespace {

using AnimatorTest = AnimatorFixture;

TEST_F(AnimatorTest, ParametersDriveTransitionsToTheRightState) {
  struct Case {
    const char* what;
    float speed;
    bool jump;
    int pick;
    float vertical;
    const char* expected;
  } const cases[] = {
      {"nothing set stays idle", 0.0f, false, 0, 0.0f, "Idle"},
      {"a float above its threshold", 0.5f, false, 0, 0.0f, "Walk"},
      {"a bool from any state", 0.5f, true, 0, 0.0f, "Jumping"},
      {"an integer equal to its value", 0.0f, false, 3, 0.0f, "Picked"},
      {"an integer of another value", 0.0f, false, 2, 0.0f, "Idle"},
      {"two conditions joined", 0.0f, false, 0, 0.5f, "Move"},
      {"one of two conditions fails", 0.5f, false, 0, 0.5f, "Walk"},
  };
  for (const Case& c : cases) {
    // Back to Idle with all four parameters set anew, so that nothing from the row before can
    // steer this one.
    animator->Play("Idle", 0);
    animator->SetFloat("Speed", c.speed);
    animator->SetBool("Jump", c.jump);
    animator->SetInteger("Pick", c.pick);
    animator->SetFloat("Vertical", c.vertical);
    Run(0.1f, 2);
    // After 0.1 s the 0.25 s blend from Idle to Walk is still running, yet Walk is expected: the
    // name is that of the state being entered.
    EXPECT_EQ(animator->CurrentStateName(0), c.expected) << c.what;
  }
}

TEST_F(AnimatorTest, ExitPointHoldsTheStateUntilItsClipHasPlayed) {
  animator->SetBool("Jump", true);
  Run(0.1f, 1);
  // With the bool cleared, only the exit point can keep the state. It still holds 0.9 s after the
  // start and has let go by 1.1 s.
  animator->SetBool("Jump", false);
  Run(0.8f, 8);
  EXPECT_EQ(animator->CurrentStateName(0), "Jumping");
  Run(0.2f, 2);
  EXPECT_EQ(animator->CurrentStateName(0), "Idle");
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByTheTransitionItFires) {
  animator->SetTrigger("Wave");
  Run(0.1f, 1);
  EXPECT_EQ(animator->CurrentStateName(1), "Raise");
  // GetBool reads a trigger as well. False means the transition took it, so it cannot fire a
  // second time.
  EXPECT_FALSE(animator->GetBool("Wave"));
}

TEST_F(AnimatorTest, ATransitionBlendsOverItsTime) {
  animator->SetFloat("Speed", 1.0f);
  animator->Advance(0.01f);  // Idle to Walk, blending 0.25 s
  ASSERT_TRUE(animator->IsInTransition(0));
  // Half of the 0.25 s blend, which brings Walk to 0.01 + 0.125 = 0.135 s.
  animator->Advance(0.125f);
  // Walk alone would have the spine at 0.135 of its 20-degree swing by now
  // (about 5.4 degrees); half way through the blend it shows half of that.
  const float walkSpine = 20.0f * 0.135f / 0.5f;
  // The tolerance leaves room for the first 0.01 s to count towards the blend: the share is then
  // 0.135 / 0.25 = 0.54 and the turn about 2.9 degrees instead of 2.7.
  EXPECT_NEAR(Degrees(spine, 1), 0.5f * walkSpine, 0.3f);
  animator->Advance(0.2f);
  EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimatorTest, PlayingAStateAtOnceSkipsTheBlend) {
  animator->SetFloat("Speed", 1.0f);
  animator->Advance(0.01f);
  ASSERT_TRUE(animator->IsInTransition(0));
  // The third argument is the point in the clip to start from, here half way. The running blend
  // must end at once, before any Advance.
  animator->Play("Jumping", 0, 0.5f);
  EXPECT_FALSE(animator->IsInTransition(0));
  // Poses the bones without moving time on, so the angle is exactly that of the starting point.
  // Any remaining share of Walk would pull it off 45 degrees.
  animator->Advance(0.0f);
  EXPECT_NEAR(Degrees(spine, 1), 45.0f, 0.01f);
}

TEST_F(AnimatorTest, ALayerWeightScalesItsPoseOnlyWithinItsMask) {
  for (const float weight : {1.0f, 0.5f, 0.25f, 0.0f}) {
    animator->Play("Raise", 1);
    animator->SetLayerWeight(1, weight);
    animator->Advance(0.1f);
    // The turn grows evenly with the weight: 0.25 gives 22.5 degrees, and 0 leaves the arm to the
    // layer below.
    EXPECT_NEAR(Degrees(arm, 2), 90.0f * weight, 0.01f) << "weight " << weight;
    EXPECT_NEAR(Degrees(leg, 0), 0.0f, 0.01f) << "the leg lies outside the upper-body mask";
  }
}

TEST_F(AnimatorTest, EventsFireOncePerPassHoweverTheFramesFall) {
  struct Case {
    const char* what;
    const char* state;
    const char* call;
    float seconds;
    int frames;
    long expected;
  } const cases[] = {
      {"small frames through one pass", "Walk", "PlaySFX Step", 1.0f, 60, 1},
      {"one frame stepping over the event", "Walk", "PlaySFX Step", 0.5f, 1, 1},
      {"one frame stepping over three passes", "Walk", "PlaySFX Step", 3.0f, 1, 3},
      {"frames ending exactly on passes", "Walk", "PlaySFX Step", 3.0f, 3, 3},
      {"a clip played once fires once", "Raise", "PlaySFX Raise_5", 5.0f, 50, 1},
  };
  animator->SetFloat("Speed", 1.0f);  // keeps the walk walking
  for (const Case& c : cases) {
    // Without a layer argument the state is found by its name, Walk on layer 0 and Raise on layer
    // 1.
    animator->Play(c.state);
    // Cleared after Play and before time runs, so the calls of the row before are not counted.
    receiver->calls.clear();
    Run(c.seconds, c.frames);
    // Only the exact call is counted, because layer 0 goes on walking and sending its steps while
    // Raise plays on layer 1.
    EXPECT_EQ(std::count(receiver->calls.begin(), receiver->calls.end(), c.call), c.expected) << c.what;
  }
}

TEST_F(AnimatorTest, EventsCarryTheirOperationAndArgument) {
  animator->Play("Raise", 1);
  Run(1.5f, 15);
  // The whole list is compared, so the order matters and no other event may arrive.
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"PlaySFX Raise_5", "ResetAnimation Wave"}));
}

TEST_F(AnimatorTest, ADisabledAnimatorFreezesThePose) {
  animator->Play("Jumping");
  for (int i = 0; i < 10; ++i) engine.Step();
  const float moving = Degrees(spine, 1);
  EXPECT_GT(moving, 5.0f) << "the engine's frames play the clip";
  animator->SetEnabled(false);
  for (int i = 0; i < 10; ++i) engine.Step();
  EXPECT_FLOAT_EQ(Degrees(spine, 1), moving);
  animator->SetEnabled(true);
  for (int i = 0; i < 10; ++i) engine.Step();
  // The clip must go on from where it froze. Had it started again, ten frames would only bring it
  // back to about the same angle as before.
  EXPECT_GT(Degrees(spine, 1), moving + 5.0f);
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectInsteadOfTheRoot) {
  animator->SetFloat("Speed", 1.0f);
  animator->Play("Walk");
  Run(1.5f, 30);
  // A pass lasts 1 s and carries the bone 2 units, so after 1.5 s it is half way through its
  // second pass, at 1. It jumps back at each new pass, while root motion adds the passes up to 3.
  EXPECT_NEAR(root->transform().localPosition().z, 1.0f, 1e-3f) << "without root motion the bone travels";
  EXPECT_NEAR(figure->transform().position().z, 0.0f, 1e-5f);

  animator->SetApplyRootMotion(true);
  animator->Play("Walk");
  Run(1.5f, 30);
  EXPECT_NEAR(figure->transform().position().z, 3.0f, 1e-3f) << "three halves of a 2-unit stride";
  EXPECT_NEAR(root->transform().localPosition().z, 0.0f, 1e-5f);
  EXPECT_NEAR(root->transform().localPosition().y, 1.0f, 1e-5f);
}

TEST_F(AnimatorTest, MissingNamesDoNothingAndAreWarnedOncePerName) {
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    animator->SetBool("Fire1", true);
    animator->SetFloat("Fire1", 1.0f);
    animator->SetLayerWeight(4, 0.0f);
    animator->SetBool("DesertEagle", true);
  }
  // Twelve calls but three missing names: Fire1 counts once although it is set both as a bool and
  // as a float, then layer 4 and DesertEagle.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Figure: the controller Test has no parameter \"Fire1\""));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no layer 4"));
  EXPECT_FALSE(animator->HasParameter("Fire1"));
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
}

TEST_F(AnimatorTest, WarningsAreCountedPerAnimator) {
  LogCapture log;
  Animator* other = engine.world().CreateObject("Other")->AddComponent<Animator>();
  other->SetController(LoadControllerFile(std::string(GORVAK_TEST_DATA_DIR) + "/fixture/Test.controller"));
  animator->SetBool("Fire1", true);
  other->SetBool("Fire1", true);
  animator->SetBool("Fire1", true);
  // One for each animator. The third call repeats a name the first animator has already warned of,
  // so it stays silent.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(AnimatorTest, TheDirectionalBlendFollowsItsParameters) {
  animator->Play("Move");
  for (const float vertical : {0.0f, 0.5f, 1.0f}) {
    animator->SetFloat("Vertical", vertical);
    // Each value is read at the same point, half way, where the walk's spine turn is at its peak
    // of 20 degrees. A Vertical of 0.5 then shows 10.
    animator->Play("Move", 0, 0.5f);
    animator->Advance(0.0f);
    EXPECT_NEAR(Degrees(spine, 1), 20.0f * vertical, 0.01f) << "vertical " << vertical;
  }
}

TEST_F(AnimatorTest, NoAnyStateTransitionLeavesAFinalState) {
  auto controller = ParseController(
      "clips clips\nbool Hit\nbool Dead\nlayer Base 1\nstate Idle Still\nstate Hit Spin\n"
      "state Death Raise final\ntransition any Hit 0 when Hit\ntransition any Death 0 when Dead\n",
      std::string(GORVAK_TEST_DATA_DIR) + "/fixture/Final.controller");
  animator->SetController(controller);
  animator->SetBool("Hit", true);
  animator->Advance(0.1f);
  EXPECT_EQ(animator->CurrentStateName(0), "Hit") << "an ordinary state is left from any";
  // Hit is still true here and its transition applies from any state, so only the word "final" in
  // the text keeps Death from being left.
  animator->Play("Death");
  animator->Advance(0.1f);
  EXPECT_EQ(animator->CurrentStateName(0), "Death") << "a hit left set must not raise the dead";
}

TEST_F(AnimatorTest, AStridingStatePlaysSlowerForALargerFigure) {
  auto controller = ParseController(
      "clips clips\nlayer Base 1\nstate Walk Stride speed 2 strides\nstate Turn Spin speed 2\n",
      std::string(GORVAK_TEST_DATA_DIR) + "/fixture/Strides.controller");
  const struct {
    const char* state;
    float motionScale;
    double passes;  // after a quarter of a second
  } cases[] = {
      {"Walk", 1.0f, 0.5},
      {"Walk", 2.0f, 0.25},
      {"Walk", 0.5f, 1.0},
      {"Turn", 2.0f, 0.5},
  };
  for (const auto& c : cases) {
    animator->SetController(controller);
    animator->motionScale = c.motionScale;
    animator->Play(c.state, 0);
    animator->Advance(0.25f);
    // Passes are time times speed divided by scale: 0.25 * 2 / 2 = 0.25 for Walk at scale 2. Turn
    // lacks "strides", so its scale is ignored and it gets 0.25 * 2 = 0.5.
    EXPECT_NEAR(animator->CurrentNormalizedTime(0), c.passes, 1e-6) << c.state << " at scale " << c.motionScale;
  }
}

}  // namespace
}  // namespace gorvak::test
