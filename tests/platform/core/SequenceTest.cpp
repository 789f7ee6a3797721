/*
 * Tests coroutine sequences and delayed calls by name, both driven by a behaviour while the engine
 * is stepped frame by frame. The helper behaviour notes the real time at which its waits end, or a
 * negative marker where only the order matters, and the tests compare those notes with the number
 * of frames run. Game time follows the time scale and real time does not, so many tests set a
 * scale first and work out the frames from it.
 */
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace gorvak::test {
namespace {

// Notes the game and real time at which each of its waits ended.
class Waiter : public Behaviour {
 public:
  std::vector<double> wokeAt;
  int calls = 0;
  std::string lastArgument;

  Sequence WaitGame(float seconds) {
    co_await WaitSeconds{seconds};
    // Real time is noted even though the wait counts game time; this makes the stretching under
    // slow motion measurable.
    wokeAt.push_back(Time::realtimeSinceStartup());
  }
  Sequence WaitReal(float seconds) {
    co_await WaitRealSeconds{seconds};
    wokeAt.push_back(Time::realtimeSinceStartup());
  }
  // Has no end of its own, so it runs until it is stopped or its object is deactivated.
  Sequence EveryFrame() {
    while (true) {
      co_await NextFrame{};
      wokeAt.push_back(Time::realtimeSinceStartup());
    }
  }
  Sequence Throws() {
    co_await NextFrame{};
    throw std::runtime_error("broken routine");
  }
  // Starts more sequences than fit where the running one was kept.
  Sequence StartsOthers() {
    co_await NextFrame{};
    for (int i = 0; i < 16; ++i) StartSequence(WaitGame(0.05f));
    wokeAt.push_back(-3.0);
    co_await NextFrame{};
    wokeAt.push_back(-4.0);
  }
  Sequence StopsItself() {
    co_await NextFrame{};
    // Stopping does not cut the running body short. It goes on to its next co_await and is not
    // resumed after that, so -1 is noted and -2 is not.
    StopAllSequences();
    wokeAt.push_back(-1.0);
    co_await NextFrame{};
    wokeAt.push_back(-2.0);
  }

 protected:
  void DefineOperations(Operations& operations) override {
    operations.Define("GameOverInvoke", [this] { ++calls; });
    // Assigning to a string copies the characters, so the argument can be read after the call has
    // returned.
    operations.Define("PlaySFX", [this](std::string_view argument) { lastArgument = argument; });
  }
};

class SequenceTest : public ::testing::Test {
 protected:
  Engine engine;
  World& world = engine.world();
  Waiter* waiter = world.CreateObject("Waiter")->AddComponent<Waiter>();

  // Counts on 60 frames to the second. Adding 0.5 rounds to the nearest frame, so that a product
  // just under a whole number does not lose one.
  void RunSeconds(double seconds) {
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) engine.Step();
  }
};

TEST_F(SequenceTest, GameTimeWaitStretchesUnderSlowMotionAndStopsWhenPaused) {
  // At a tenth of normal speed, 0.2 game seconds take 2.0 real ones. The first run stops at 1.5 s
  // and the second goes on to 2.1 s.
  Time::SetTimeScale(0.1f);
  waiter->StartSequence(waiter->WaitGame(0.2f));
  RunSeconds(1.5);
  EXPECT_TRUE(waiter->wokeAt.empty()) << "0.15 s of game time is not 0.2";
  RunSeconds(0.6);
  ASSERT_EQ(waiter->wokeAt.size(), 1u);
  EXPECT_NEAR(waiter->wokeAt[0], 2.0, 0.05);

  Time::SetTimeScale(0.0f);
  waiter->StartSequence(waiter->WaitGame(0.1f));
  RunSeconds(3.0);
  EXPECT_EQ(waiter->wokeAt.size(), 1u) << "a paused game does not end a game-time wait";
}

TEST_F(SequenceTest, RealTimeWaitIgnoresTheTimeScale) {
  Time::SetTimeScale(0.0f);
  waiter->StartSequence(waiter->WaitReal(0.5f));
  // 24 frames end at 0.4 s, before the wait is over, and 12 more reach 0.6 s.
  RunSeconds(0.4);
  EXPECT_TRUE(waiter->wokeAt.empty());
  RunSeconds(0.2);
  ASSERT_EQ(waiter->wokeAt.size(), 1u);
  EXPECT_NEAR(waiter->wokeAt[0], 0.5, 0.02);
}

TEST_F(SequenceTest, NextFrameWakesOncePerFrame) {
  waiter->StartSequence(waiter->EveryFrame());
  for (int i = 0; i < 5; ++i) engine.Step();
  EXPECT_EQ(waiter->wokeAt.size(), 5u);
}

TEST_F(SequenceTest, DeactivationStopsSequencesAndStopByIdWorks) {
  const auto id = waiter->StartSequence(waiter->EveryFrame());
  engine.Step();
  EXPECT_TRUE(waiter->IsSequenceRunning(id));
  waiter->gameObject().SetActive(false);
  EXPECT_FALSE(waiter->IsSequenceRunning(id));
  waiter->gameObject().SetActive(true);
  engine.Step();
  EXPECT_EQ(waiter->wokeAt.size(), 1u) << "a stopped routine does not come back on reactivation";

  // This one is stopped by its id before any frame runs, so it adds no entry.
  const auto second = waiter->StartSequence(waiter->EveryFrame());
  waiter->StopSequence(second);
  engine.Step();
  EXPECT_EQ(waiter->wokeAt.size(), 1u);
}

TEST_F(SequenceTest, ARoutineMayStopItselfAndAThrowingOneIsLogged) {
  LogCapture log;
  Waiter* other = world.CreateObject("Other")->AddComponent<Waiter>();
  waiter->StartSequence(waiter->StopsItself());
  other->StartSequence(other->Throws());
  // Shares its behaviour with the throwing routine, to show that the exception ends only the
  // routine that threw it.
  other->StartSequence(other->EveryFrame());
  for (int i = 0; i < 3; ++i) engine.Step();
  EXPECT_EQ(waiter->wokeAt, std::vector<double>{-1.0});
  EXPECT_EQ(waiter->RunningSequenceCount(), 0u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "broken routine"));
  EXPECT_EQ(other->wokeAt.size(), 3u) << "the behaviour's other routine goes on";
}

TEST_F(SequenceTest, ZeroDelayCallFiresNextFrameEvenWhilePaused) {
  Time::SetTimeScale(0.0f);
  waiter->Invoke("GameOverInvoke", 0.0f);
  EXPECT_EQ(waiter->calls, 0) << "never within the call itself";
  engine.Step();
  EXPECT_EQ(waiter->calls, 1);
  engine.Step();
  EXPECT_EQ(waiter->calls, 1) << "fires once";
}

TEST_F(SequenceTest, DelayedCallsCountGameOrRealSecondsAndCanBeCancelled) {
  Time::SetTimeScale(0.5f);
  // At half speed 2 game seconds last 4 real ones, so the call is due between the 3.9 s and 4.1 s
  // marks.
  waiter->Invoke("GameOverInvoke", 2.0f);
  RunSeconds(3.9);
  EXPECT_EQ(waiter->calls, 0) << "1.95 game seconds";
  RunSeconds(0.2);
  EXPECT_EQ(waiter->calls, 1);

  // Counted in real seconds, this falls due after 1 s despite the half speed. In game time it
  // would take 2 s and miss the 1.05 s window.
  waiter->Invoke("GameOverInvoke", 1.0f, TimeKind::Real);
  RunSeconds(1.05);
  EXPECT_EQ(waiter->calls, 2);

  waiter->Invoke("GameOverInvoke", 0.5f);
  EXPECT_TRUE(waiter->IsInvoking("GameOverInvoke"));
  waiter->CancelInvoke("GameOverInvoke");
  EXPECT_FALSE(waiter->IsInvoking("GameOverInvoke"));
  // The cancelled call was due after 1 real second, so 2 seconds would have shown it.
  RunSeconds(2.0);
  EXPECT_EQ(waiter->calls, 2);
}

TEST_F(SequenceTest, RepeatingCallAndUnknownOperation) {
  LogCapture log;
  // The first number is the delay before the first call, the second the gap between calls. A fifth
  // call would come at 1.1 s, after the run has ended.
  waiter->InvokeRepeating("GameOverInvoke", 0.1f, 0.25f);
  RunSeconds(1.0);
  EXPECT_EQ(waiter->calls, 4) << "at 0.1, 0.35, 0.6 and 0.85 s";
  waiter->CancelInvoke();
  // The name is looked up when the call falls due, and an unknown one gives a warning.
  waiter->Invoke("NoSuchOperation", 0.0f);
  engine.Step();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no operation named NoSuchOperation"));
}

TEST_F(SequenceTest, ASequenceThatStartsOthersGoesOnAndSoDoThey) {
  waiter->StartSequence(waiter->StartsOthers());
  RunSeconds(0.5);
  // 16 waits and 2 markers. The waits last 0.05 s, or three frames, so both markers are noted
  // before the first of them ends.
  ASSERT_EQ(waiter->wokeAt.size(), 18u);
  EXPECT_EQ(waiter->wokeAt[0], -3.0);
  EXPECT_EQ(waiter->wokeAt[1], -4.0);
  EXPECT_EQ(waiter->RunningSequenceCount(), 0u);
}

TEST_F(SequenceTest, MessagesReachOperationsWithTheirArgument) {
  // The result tells whether an operation with that name took the message.
  EXPECT_TRUE(waiter->gameObject().SendMessage("PlaySFX", "Footstep"));
  EXPECT_EQ(waiter->lastArgument, "Footstep");
  EXPECT_FALSE(waiter->gameObject().SendMessage("Unknown"));
}

}  // namespace
}  // namespace gorvak::test
