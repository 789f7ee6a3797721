/*
 * Pins down when a behaviour's callbacks run and in which order. Recorders append each callback to
 * a shared journal, and small local behaviours change the world from inside a frame. AddComponent
 * wakes and enables a behaviour at once on an active object, while Start and the steps wait for
 * engine.Step, which advances one frame of 1/60 s. Several tests step once to get Start out of the
 * way, then clear the journal or a counter before measuring.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Recorder.h"
#include "platform/app/Engine.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace gorvak::test {
namespace {

using Journal = std::vector<std::string>;

int CountOf(const Journal& journal, const std::string& entry) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

class LifecycleTest : public ::testing::Test {
 protected:
  // The journal outlives the engine: the world's teardown still writes to it.
  Journal journal;
  Engine engine;
  World& world = engine.world();
};

TEST_F(LifecycleTest, CallbacksComeInLifecycleOrder) {
  GameObject* object = world.CreateObject("Thing");
  object->AddComponent<Recorder>(&journal, "a");
  // Both callbacks have run before any frame, straight from AddComponent.
  ASSERT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));

  engine.Step();
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}))
      << "the first 1/60 s frame owes no 0.02 s fixed step yet";

  journal.clear();
  engine.Step();
  // Two frames make 0.033 s of game time, which now covers one fixed step of 0.02 s and leaves
  // 0.013 s over.
  EXPECT_EQ(journal, (Journal{"a.FixedUpdate", "a.Update", "a.LateUpdate"}))
      << "fixed steps come before the frame step";

  journal.clear();
  world.Destroy(object);
  engine.Step();
  // Looks only at the last two entries, because steps from the same frame might come before them.
  EXPECT_EQ(journal[journal.size() - 2], "a.OnDisable");
  EXPECT_EQ(journal.back(), "a.OnDestroy");
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivatedParentsFirst) {
  GameObject* parent = world.CreateObject("Parent");
  // Switched off before anything is attached, since a behaviour added to an active object would
  // wake immediately.
  parent->SetActive(false);
  GameObject* child = world.CreateObject("Child", parent);
  parent->AddComponent<Recorder>(&journal, "parent");
  child->AddComponent<Recorder>(&journal, "child");
  engine.Step();
  EXPECT_TRUE(journal.empty()) << "nothing runs on an object that starts inactive";

  parent->SetActive(true);
  // Waking happens inside SetActive, with no step in between, and the parent is finished before
  // the child begins.
  EXPECT_EQ(journal, (Journal{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, EnableRunsAtEveryActivationButAwakeAndStartOnce) {
  GameObject* object = world.CreateObject("Panel");
  object->AddComponent<Recorder>(&journal, "p");
  engine.Step();
  object->SetActive(false);
  object->SetActive(true);
  engine.Step();
  EXPECT_EQ(CountOf(journal, "p.Awake"), 1);
  EXPECT_EQ(CountOf(journal, "p.Start"), 1);
  EXPECT_EQ(CountOf(journal, "p.OnEnable"), 2);
  EXPECT_EQ(CountOf(journal, "p.OnDisable"), 1);
}

TEST_F(LifecycleTest, BehaviourAttachedDuringAFrameFirstStepsInTheNext) {
  class Attacher : public Behaviour {
   public:
    Journal* journal = nullptr;
    // Without this flag each Update would attach another recorder, and the count of one below
    // would not hold.
    bool done = false;
   protected:
    void Update() override {
      if (done) return;
      done = true;
      gameObject().AddComponent<Recorder>(journal, "late");
    }
  };
  GameObject* object = world.CreateObject("Host");
  object->AddComponent<Attacher>()->journal = &journal;
  engine.Step();
  EXPECT_EQ(CountOf(journal, "late.Update"), 0);
  EXPECT_EQ(CountOf(journal, "late.LateUpdate"), 0) << "not even its after-frame step";
  engine.Step();
  EXPECT_EQ(CountOf(journal, "late.Update"), 1);
}

TEST_F(LifecycleTest, ReenabledBehaviourWaitsForTheNextFrame) {
  // One press of "Use" must not enter a vehicle and leave it in one frame:
  // a controller switched back on mid-frame waits for the next frame.
  class Toggler : public Behaviour {
   public:
    Behaviour* target = nullptr;
    bool toggle = false;
   protected:
    void Update() override {
      if (!toggle) return;
      toggle = false;
      // Off and on again within one call leaves the target enabled, so only the world's own record
      // of the change can hold it back until the next frame.
      target->SetEnabled(false);
      target->SetEnabled(true);
    }
  };
  // The hero is made before the vehicle and so updates first: the switch happens while the
  // vehicle's turn in that frame is still to come.
  Toggler* toggler = world.CreateObject("Hero")->AddComponent<Toggler>();
  Recorder* recorder = world.CreateObject("Vehicle")->AddComponent<Recorder>(&journal, "r");
  toggler->target = recorder;
  engine.Step();
  journal.clear();
  toggler->toggle = true;
  engine.Step();
  EXPECT_EQ(CountOf(journal, "r.Update"), 0);
  engine.Step();
  EXPECT_EQ(CountOf(journal, "r.Update"), 1);
}

TEST_F(LifecycleTest, BehavioursOfOneObjectStepInAttachOrder) {
  GameObject* object = world.CreateObject("Many");
  for (const char* tag : {"first", "second", "third"}) object->AddComponent<Recorder>(&journal, tag);
  engine.Step();
  Journal updates;
  for (const std::string& entry : journal) {
    // Matching the dot as well keeps LateUpdate and FixedUpdate entries out of the list.
    if (entry.ends_with(".Update")) updates.push_back(entry);
  }
  EXPECT_EQ(updates, (Journal{"first.Update", "second.Update", "third.Update"}));
}

TEST_F(LifecycleTest, AThrowingBehaviourIsLoggedAndTheOthersGoOn) {
  class Thrower : public Behaviour {
   protected:
    void Update() override { throw std::runtime_error("Got uninitialized int"); }
  };
  // Registered so that the log line can carry the name checked below.
  ComponentRegistry::Register<Thrower>("Thrower");
  LogCapture log;
  GameObject* object = world.CreateObject("Mixed");
  object->AddComponent<Thrower>();
  // Attached after the thrower on the same object, so its Update comes later in the frame and
  // would be lost if the exception ended the frame.
  object->AddComponent<Recorder>(&journal, "after");
  engine.Step();
  engine.Step();
  // Two updates in two frames show that the exception stops neither the rest of its own frame nor
  // the next one.
  EXPECT_EQ(CountOf(journal, "after.Update"), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Thrower] Update failed: Got uninitialized int"));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTimeAndTheSettableStep) {
  int steps = 0;
  class Counter : public Behaviour {
   public:
    int* steps = nullptr;
   protected:
    void FixedUpdate() override { ++*steps; }
  };
  world.CreateObject("Physics")->AddComponent<Counter>()->steps = &steps;
  engine.Step();  // Start runs; the first frame has no fixed step due yet.
  steps = 0;
  for (int i = 0; i < 60; ++i) engine.Step();
  // Sixty frames make one second, or 50 steps of 0.02 s. One either way is allowed because the
  // time left over at the start and end may tip a step across the boundary.
  EXPECT_NEAR(steps, 50, 1) << "one second of 0.02 s steps";

  Time::SetFixedDeltaTime(0.002f);
  Time::SetTimeScale(0.1f);
  // Up to 0.02 s may be waiting from before, which at the new size would be as many as ten extra
  // steps, so it is used up before counting.
  engine.Step();  // spends what the old step left over
  steps = 0;
  for (int i = 0; i < 60; ++i) engine.Step();
  // Sixty frames at a tenth of the speed make 0.1 s of game time, which is again 50 steps.
  EXPECT_NEAR(steps, 50, 1) << "a tenth of a second of game time in 0.002 s steps";

  steps = 0;
  Time::SetTimeScale(0.0f);
  for (int i = 0; i < 10; ++i) engine.Step();
  EXPECT_EQ(steps, 0) << "a paused game takes no fixed steps";
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoSteps) {
  GameObject* object = world.CreateObject("Off");
  Recorder* recorder = object->AddComponent<Recorder>(&journal, "off");
  // Comes after AddComponent has already woken the behaviour but before the first step, so Awake
  // is in the journal and Start is not.
  recorder->SetEnabled(false);
  engine.Step();
  EXPECT_EQ(CountOf(journal, "off.Start"), 0);
  EXPECT_EQ(CountOf(journal, "off.Update"), 0);
  EXPECT_EQ(CountOf(journal, "off.Awake"), 1) << "a disabled behaviour on an active object still wakes";
}

}  // namespace
}  // namespace gorvak::test
