/*
 * Runs whole engine frames and checks which behaviour callbacks happen, and in what order, when
 * behaviours are switched, stopped, destroyed or added, even in the middle of a frame. Recorders
 * and timed behaviours write tagged entries into one journal, which a test clears before the frame
 * it cares about and then compares. Meddler carries a change into a chosen callback of that frame.
 * Attach order is the rule behind the expected sequences, so the order in which tests create
 * objects matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Recorder.h"
#include "platform/app/Engine.h"
#include "platform/core/Time.h"

namespace gorvak::test {
namespace {

// The frame keeps a list per pass (starts, fixed steps, updates, late
// updates, sequences and delayed calls). These check that the lists keep
// the rules a single walk over every behaviour gave.
using Journal = std::vector<std::string>;

Journal Only(const Journal& journal, const std::string& callback) {
  Journal picked;
  for (const std::string& entry : journal) {
    // The dot keeps the match exact: "Update" picks "a.Update" but not "a.LateUpdate" or
    // "a.FixedUpdate".
    if (entry.ends_with("." + callback)) picked.push_back(entry);
  }
  return picked;
}

// Does something to another behaviour from inside one of its own callbacks.
class Meddler : public Behaviour {
 public:
  std::function<void()> inFixedUpdate;
  std::function<void()> inUpdate;
  std::function<void()> inLateUpdate;

 protected:
  void FixedUpdate() override { Run(inFixedUpdate); }
  void Update() override { Run(inUpdate); }
  void LateUpdate() override { Run(inLateUpdate); }

 private:
  static void Run(std::function<void()>& action) {
    if (!action) return;
    // The action is moved out and its slot cleared before the call, so it runs once, and an action
    // that fills the slot again is not wiped afterwards. The explicit null is needed because a
    // moved-from std::function has an unspecified value.
    auto once = std::move(action);
    action = nullptr;
    once();
  }
};

// Has nothing but LateUpdate.
class LateOnly : public Behaviour {
 public:
  int lateUpdates = 0;

 protected:
  void LateUpdate() override { ++lateUpdates; }
};

// Notes its tag when a delayed call or a sequence step reaches it.
class Timed : public Behaviour {
 public:
  Journal* journal = nullptr;
  std::string tag;
  Sequence OneFrame() {
    // The entry is written only after the sequence has been resumed, so it marks the frame that
    // continued it, not the call that started it.
    co_await NextFrame{};
    journal->push_back(tag + ".Sequence");
  }

 protected:
  void DefineOperations(Operations& operations) override {
    // Reads journal and tag when the operation runs, so tests may set both after AddComponent.
    operations.Define("Ring", [this] { journal->push_back(tag + ".Call"); });
  }
};

class BehaviourPassesTest : public ::testing::Test {
 protected:
  // Two frames make the second one owe a fixed step.
  void StepUntilAFixedStepIsDue() {
    while (Time::time() + 1.0 / 60.0 < Time::fixedTime() + Time::fixedDeltaTime()) engine.Step();
  }

  // Declared before the engine so that it is destroyed after it: recorders in the world hold a
  // pointer to this journal.
  Journal journal;
  Engine engine;
  World& world = engine.world();
};

TEST_F(BehaviourPassesTest, SwitchedOffAndOnABehaviourKeepsItsPlaceInTheOrder) {
  Recorder* a = world.CreateObject("A")->AddComponent<Recorder>(&journal, "a");
  GameObject* b = world.CreateObject("B");
  b->AddComponent<Recorder>(&journal, "b");
  world.CreateObject("C")->AddComponent<Recorder>(&journal, "c");
  engine.Step();
  // Uses both ways of switching off, through the object and through the component, and brings b
  // back before a. An engine that re-added behaviours at the end of its lists would then give c,
  // b, a.
  b->SetActive(false);
  a->SetEnabled(false);
  b->SetActive(true);
  a->SetEnabled(true);
  journal.clear();
  engine.Step();
  EXPECT_EQ(Only(journal, "Update"), (Journal{"a.Update", "b.Update", "c.Update"}));
  EXPECT_EQ(Only(journal, "LateUpdate"), (Journal{"a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(BehaviourPassesTest, BehavioursSwitchedOnLaterStartInAttachOrder) {
  GameObject* first = world.CreateObject("First");
  GameObject* second = world.CreateObject("Second");
  first->SetActive(false);
  second->SetActive(false);
  first->AddComponent<Recorder>(&journal, "first");
  second->AddComponent<Recorder>(&journal, "second");
  engine.Step();
  // Switched on in the reverse of attach order, so the expected result can only come from attach
  // order.
  second->SetActive(true);
  first->SetActive(true);
  engine.Step();
  EXPECT_EQ(Only(journal, "Start"), (Journal{"first.Start", "second.Start"}));
  EXPECT_EQ(Only(journal, "Update"), (Journal{"first.Update", "second.Update"})) << "and take their first step then";
}

TEST_F(BehaviourPassesTest, ABehaviourStoppedMidFrameTakesNoFurtherCallbackThatFrame) {
  struct Case {
    const char* name;
    bool inFixedStep;  // stopped in a FixedUpdate, else in an Update
    std::function<void(Recorder&)> stop;
  };
  const Case cases[] = {
      {"disabled in an update", false, [](Recorder& r) { r.SetEnabled(false); }},
      {"disabled in a fixed step", true, [](Recorder& r) { r.SetEnabled(false); }},
      {"object switched off", false, [](Recorder& r) { r.gameObject().SetActive(false); }},
      {"destroyed", false, [](Recorder& r) { World::Current().Destroy(&r.gameObject()); }},
      {"destroyed in a fixed step", true, [](Recorder& r) { World::Current().Destroy(&r); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Created before the target, so in a shared pass the meddler's callback comes first and the
    // target's has yet to run.
    Meddler* meddler = world.CreateObject("Meddler")->AddComponent<Meddler>();
    Recorder* target = world.CreateObject("Target")->AddComponent<Recorder>(&journal, "t");
    // A destroyed target is freed at the end of the frame: only its handle may be read after.
    const Handle<Recorder> targetHandle(target);
    engine.Step();
    // Runs frames until the next one will reach the due time of a fixed step, so the measured
    // frame is sure to contain a FixedUpdate.
    StepUntilAFixedStepIsDue();
    auto stop = [&c, target] { c.stop(*target); };
    if (c.inFixedStep) meddler->inFixedUpdate = stop;
    else meddler->inUpdate = stop;
    journal.clear();
    engine.Step();
    // Fixed steps run before updates. A target stopped during Update has therefore had its
    // FixedUpdate already, while one stopped during the fixed step gets nothing more.
    const Journal allowed = c.inFixedStep ? Journal{} : Journal{"t.FixedUpdate"};
    Journal steps;
    for (const std::string& entry : journal) {
      // Without the dot this keeps Update, FixedUpdate and LateUpdate alike, and drops entries for
      // other callbacks.
      if (entry.ends_with("Update")) steps.push_back(entry);
    }
    EXPECT_EQ(steps, allowed);
    world.DestroyImmediate(&meddler->gameObject());
    // The handle is empty if the case destroyed the recorder; otherwise the target is still alive
    // and is removed so that it cannot write into the next case's journal.
    if (targetHandle) world.DestroyImmediate(&targetHandle->gameObject());
    engine.Step();
  }
}

TEST_F(BehaviourPassesTest, ABehaviourAddedDuringAFrameStartsInTheNextExactlyOnce) {
  struct Case {
    const char* name;
    // A pointer to member picks the callback slot, so one test body serves three different moments
    // of the frame.
    std::function<void()> Meddler::*when;
    bool onInactiveObject;  // attached to an inactive object, switched on at that moment
  };
  const Case cases[] = {
      {"attached in a fixed step", &Meddler::inFixedUpdate, false},
      {"attached in an update", &Meddler::inUpdate, false},
      {"attached in a late update", &Meddler::inLateUpdate, false},
      {"its object switched on in an update", &Meddler::inUpdate, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    Meddler* meddler = world.CreateObject("Meddler")->AddComponent<Meddler>();
    GameObject* host = world.CreateObject("Host");
    if (c.onInactiveObject) {
      // Switched off before the recorder is attached, so the recorder has not started by the time
      // the meddler wakes its object.
      host->SetActive(false);
      host->AddComponent<Recorder>(&journal, "n");
    }
    engine.Step();
    StepUntilAFixedStepIsDue();
    meddler->*c.when = [&c, host, this] {
      if (c.onInactiveObject) {
        host->SetActive(true);
      } else {
        host->AddComponent<Recorder>(&journal, "n");
      }
    };
    engine.Step();
    EXPECT_EQ(Only(journal, "Start"), Journal{}) << "not in the frame it came";
    EXPECT_EQ(Only(journal, "Update"), Journal{});
    engine.Step();
    const auto start = std::find(journal.begin(), journal.end(), "n.Start");
    const auto update = std::find(journal.begin(), journal.end(), "n.Update");
    EXPECT_TRUE(start != journal.end() && start < update) << "its Start comes before its first step";
    for (int i = 0; i < 3; ++i) engine.Step();
    EXPECT_EQ(Only(journal, "Start"), Journal{"n.Start"});
    // None in the frame it was added, one in the next, and three from the loop: four.
    EXPECT_EQ(Only(journal, "Update").size(), 4u);
    world.DestroyImmediate(&meddler->gameObject());
    world.DestroyImmediate(host);
  }
}

TEST_F(BehaviourPassesTest, ABehaviourWithOnlyALateUpdateGetsItEveryFrame) {
  LateOnly* late = world.CreateObject("Camera")->AddComponent<LateOnly>();
  for (int i = 0; i < 5; ++i) engine.Step();
  // Five frames give five calls, so the first frame after attaching already counts.
  EXPECT_EQ(late->lateUpdates, 5);
  late->SetEnabled(false);
  late->SetEnabled(true);
  engine.Step();
  engine.Step();
  EXPECT_EQ(late->lateUpdates, 7) << "switched off and on, it is still on the pass";
}

TEST_F(BehaviourPassesTest, SequencesAndCallsRunInAttachOrderWhoeverAskedFirst) {
  std::vector<Timed*> timed;
  for (const char* tag : {"a", "b", "c"}) {
    Timed* t = world.CreateObject(tag)->AddComponent<Timed>();
    t->journal = &journal;
    t->tag = tag;
    timed.push_back(t);
  }
  engine.Step();
  // Requests are made in the order c, a, b, a. The journal must instead go behaviour by behaviour
  // in attach order, and for a its delayed call comes before its sequence.
  timed[2]->Invoke("Ring", 0.0f);
  timed[0]->Invoke("Ring", 0.0f);
  timed[1]->StartSequence(timed[1]->OneFrame());
  timed[0]->StartSequence(timed[0]->OneFrame());
  engine.Step();
  EXPECT_EQ(journal, (Journal{"a.Call", "a.Sequence", "b.Sequence", "c.Call"}));

  // Done with them, they are asked again later.
  engine.Step();
  // Clears what the earlier requests wrote, so the next comparison sees only the new one.
  journal.clear();
  timed[1]->Invoke("Ring", 0.0f);
  engine.Step();
  EXPECT_EQ(journal, (Journal{"b.Call"}));
}

// Sequences live apart from the behaviour once it has one: a behaviour whose
// sequences all ended and that starts new ones keeps counting their ids, so
// an old id never names a new sequence.
TEST_F(BehaviourPassesTest, SequenceIdsGoOnCountingAfterEverySequenceEnded) {
  Timed* timed = world.CreateObject("t")->AddComponent<Timed>();
  timed->journal = &journal;
  timed->tag = "t";
  // Asked before any sequence or call exists: both queries must answer no, even for an id that may
  // be handed out later.
  EXPECT_FALSE(timed->IsSequenceRunning(1));
  EXPECT_FALSE(timed->IsInvoking());
  engine.Step();
  const Behaviour::SequenceId first = timed->StartSequence(timed->OneFrame());
  engine.Step();
  engine.Step();
  // Two frames are enough for a sequence that waits for one, so none is left when the second
  // begins.
  EXPECT_EQ(timed->RunningSequenceCount(), 0u);
  const Behaviour::SequenceId second = timed->StartSequence(timed->OneFrame());
  EXPECT_GT(second, first);
  // Had the count restarted, the old id would equal the new one and be reported as running.
  EXPECT_FALSE(timed->IsSequenceRunning(first));
  EXPECT_TRUE(timed->IsSequenceRunning(second));
  engine.Step();
  EXPECT_EQ(journal, (Journal{"t.Sequence", "t.Sequence"}));
}

}  // namespace
}  // namespace gorvak::test
