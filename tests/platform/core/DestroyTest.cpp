/*
 * Follows objects, components and scenes from the request to remove them until they are gone.
 * Destroy only marks its target; the end of the frame frees it, and handles turn empty at that
 * point, while scene loads wait for the same moment. Recorder components write their callbacks
 * into a journal that the tests compare. Scene registrations and listeners live in static state
 * shared by all tests, so each test uses scene names of its own.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/app/Engine.h"
#include "platform/core/FatalError.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace gorvak::test {
namespace {

using Journal = std::vector<std::string>;

// Members are built from top to bottom and torn down in reverse. The engine must therefore come
// after the journal it writes to, and before the reference taken from it.
class DestroyTest : public ::testing::Test {
 protected:
  // The journal outlives the engine: the world's teardown still writes to it.
  Journal journal;
  Engine engine;
  World& world = engine.world();
};

// Watches a parent, its child and the child's component through handles, as all three must go when
// only the parent is destroyed.
TEST_F(DestroyTest, HandlesReadEmptyOnlyAfterTheFrameEnds) {
  GameObject* object = world.CreateObject("Crate");
  GameObject* child = world.CreateObject("Lid", object);
  Recorder* recorder = child->AddComponent<Recorder>(&journal, "lid");
  const Handle<GameObject> objectHandle(object);
  const Handle<GameObject> childHandle(child);
  const Handle<Recorder> recorderHandle(recorder);
  engine.Step();

  world.Destroy(object);
  EXPECT_TRUE(objectHandle) << "fields stay readable until the frame ends";
  EXPECT_EQ(objectHandle->name(), "Crate");
  EXPECT_TRUE(object->IsDestroying());
  EXPECT_EQ(world.Find("Crate"), nullptr) << "a dying object is no longer found";

  // Ends the frame directly, with no further step, so nothing but the removal itself can change
  // the handles.
  world.EndFrame();
  EXPECT_FALSE(objectHandle);
  EXPECT_FALSE(childHandle) << "children go with their parent";
  EXPECT_FALSE(recorderHandle) << "components go with their object";
  EXPECT_EQ(world.ObjectCount(), 0u);
}

// The killer is created first and so updates first. The victim has already had its Start in that
// frame, but is marked before its own Update comes round.
TEST_F(DestroyTest, DestroyedDuringAFrameGetsNoMoreCallbacks) {
  class Killer : public Behaviour {
   public:
    GameObject* victim = nullptr;

   protected:
    void Update() override { World::Current().Destroy(victim); }
  };
  GameObject* killer = world.CreateObject("Killer");
  GameObject* victim = world.CreateObject("Victim");
  killer->AddComponent<Killer>()->victim = victim;
  victim->AddComponent<Recorder>(&journal, "victim");
  engine.Step();
  EXPECT_EQ(journal,
            (Journal{"victim.Awake", "victim.OnEnable", "victim.Start", "victim.OnDisable", "victim.OnDestroy"}))
      << "the victim steps after the killer in the same frame, so it never gets its Update";
}

// The behaviour asks for its own removal from inside Update, so its memory has to stay valid until
// that call has returned and the frame ends.
TEST_F(DestroyTest, BehaviourThatRemovesItselfMidCallStaysSafe) {
  class Dying : public Behaviour {
   public:
    int updates = 0;

   protected:
    void Update() override {
      ++updates;
      World::Current().Destroy(this);
      // Still safe to read our own fields after asking for our removal.
      updates += gameObject().name() == "Hero" ? 0 : 1000;
    }
  };
  GameObject* hero = world.CreateObject("Hero");
  Dying* dying = hero->AddComponent<Dying>();
  const Handle<Dying> handle(dying);
  engine.Step();
  EXPECT_FALSE(handle);
  EXPECT_TRUE(Handle<GameObject>(hero)) << "removing a component leaves its object";
  EXPECT_EQ(hero->GetComponent<Dying>(), nullptr);
  // One more frame shows that the world no longer steps the behaviour it has freed.
  engine.Step();
}

TEST_F(DestroyTest, DelayedDestroyWaitsGameSeconds) {
  GameObject* object = world.CreateObject("Smoke");
  const Handle<GameObject> handle(object);
  world.Destroy(object, 0.5f);
  // At 60 frames a second, 25 steps make 0.417 s, short of the 0.5 s delay; the 10 more below make
  // 0.583 s, just past it.
  for (int i = 0; i < 25; ++i) engine.Step();
  EXPECT_TRUE(handle) << "0.42 s in";
  for (int i = 0; i < 10; ++i) engine.Step();
  EXPECT_FALSE(handle) << "0.58 s in";
}

TEST_F(DestroyTest, DelayedDestroyOfAComponent) {
  GameObject* object = world.CreateObject("Wreck");
  Recorder* recorder = object->AddComponent<Recorder>(&journal, "fire");
  const Handle<Recorder> handle(recorder);
  world.Destroy(recorder, 0.1f);
  // Ten steps are about 0.167 s, enough for the 0.1 s delay to run out and the component to be
  // freed.
  for (int i = 0; i < 10; ++i) engine.Step();
  EXPECT_FALSE(handle);
  EXPECT_TRUE(Handle<GameObject>(object));
}

TEST_F(DestroyTest, DestroyCallbackMayDestroyMore) {
  class Chain : public Behaviour {
   public:
    GameObject* next = nullptr;

   protected:
    // Runs while the world is already removing the first object, so the request for the next one
    // arrives in the middle of that work.
    void OnDestroy() override {
      if (next) World::Current().Destroy(next);
    }
  };
  GameObject* a = world.CreateObject("A");
  GameObject* b = world.CreateObject("B");
  a->AddComponent<Chain>()->next = b;
  const Handle<GameObject> bHandle(b);
  world.Destroy(a);
  // A single step must clear both objects: the one destroyed here and the one its callback adds.
  engine.Step();
  EXPECT_FALSE(bHandle);
}

TEST_F(DestroyTest, HandleConvertsToBaseAndComparesByTarget) {
  GameObject* object = world.CreateObject("Thing");
  Recorder* recorder = object->AddComponent<Recorder>(&journal, "t");
  const Handle<Recorder> specific(recorder);
  const Handle<Component> general(specific);
  // The handle to the base type must give the same address as an ordinary upcast of the pointer.
  EXPECT_EQ(general.get(), static_cast<Component*>(recorder));
  EXPECT_TRUE(Handle<Recorder>() == nullptr);
}

TEST_F(DestroyTest, SceneLoadKeepsKeptObjectsAndDropsTheRest) {
  SceneManager::Register("TestSceneB", [](World& w) { w.CreateObject("FromSceneB"); });
  SceneManager::SetBuildList({"TestSceneB"});
  GameObject* kept = world.CreateObject("StartUp");
  // Keeping the root is enough: the child and the component added to it below are never marked
  // themselves, yet they survive the load.
  world.KeepAcrossLoads(kept);
  GameObject* keptChild = world.CreateObject("Child", kept);
  const Handle<GameObject> dropped(world.CreateObject("Level"));
  kept->AddComponent<Recorder>(&journal, "kept");

  SceneManager::LoadScene("TestSceneB");
  EXPECT_TRUE(dropped) << "the load waits for the end of the frame";
  engine.Step();
  EXPECT_FALSE(dropped);
  EXPECT_EQ(world.Find("StartUp"), kept);
  EXPECT_EQ(kept->Find("Child"), keptChild);
  EXPECT_NE(world.Find("FromSceneB"), nullptr);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "TestSceneB");
  engine.Step();
  // The two steps, the one that loads the scene and the one after it, each owe the kept behaviour
  // an Update, so the load may not cost it a frame.
  EXPECT_GE(std::count(journal.begin(), journal.end(), "kept.Update"), 2);
}

TEST_F(DestroyTest, AsyncSceneLoadReportsProgressAndWaitsForActivation) {
  SceneManager::Register("TestSceneC", [](World& w) { w.CreateObject("FromSceneC"); });
  SceneManager::SetBuildList({"TestSceneC"});
  EXPECT_TRUE(SceneManager::CanLoadScene("TestSceneC"));
  // Scenes can also be asked for by their place in the build list. With one scene listed, 0 is
  // valid and 1 is past the end.
  EXPECT_TRUE(SceneManager::CanLoadScene(0));
  EXPECT_FALSE(SceneManager::CanLoadScene("Nowhere"));
  EXPECT_FALSE(SceneManager::CanLoadScene(1));

  auto load = SceneManager::LoadSceneAsync("TestSceneC");
  // Set before the first step, so the load cannot activate the scene before the test has watched
  // its progress.
  load->allowSceneActivation = false;
  float last = load->progress;
  for (int i = 0; i < 10; ++i) {
    engine.Step();
    // Progress may stand still but must never go back.
    EXPECT_GE(load->progress, last);
    last = load->progress;
  }
  // A load that is ready but held back rests at 0.9; the last tenth comes with activation.
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(world.Find("FromSceneC"), nullptr);
  load->allowSceneActivation = true;
  engine.Step();
  EXPECT_TRUE(load->isDone);
  EXPECT_FLOAT_EQ(load->progress, 1.0f);
  EXPECT_NE(world.Find("FromSceneC"), nullptr);
}

// Whoever keeps something made from a scene hears of it once it stands,
// whether loaded at once or in the background, and not after a build that
// failed; a listener taken away hears nothing more.
TEST_F(DestroyTest, BuiltListenersHearOfEachSceneThatStands) {
  SceneManager::Register("TestSceneD", [](World& w) { w.CreateObject("FromSceneD"); });
  SceneManager::Register("TestSceneBroken", [](World&) { throw std::runtime_error("no ground"); });
  std::vector<std::string> heard, heardOnce;
  // Makes a listener that writes to the list it is given and notes whether the scene's object
  // already exists, which shows that listeners run after the build and not before it. It holds the
  // list by reference, so it must be removed before that list goes out of scope.
  const auto listener = [](std::vector<std::string>& into) {
    return [&into](World& w, const std::string& name) {
      into.push_back(name + (w.Find("FromSceneD") ? " standing" : " empty"));
    };
  };
  const int always = SceneManager::AddBuiltListener(listener(heard));
  const int once = SceneManager::AddBuiltListener(listener(heardOnce));
  // The count is shared by the whole process, so the test compares against its value at the start
  // and not against zero.
  const std::uint64_t loads = SceneManager::LoadCount();
  SceneManager::LoadScene("TestSceneD");
  engine.Step();
  SceneManager::RemoveBuiltListener(once);
  SceneManager::LoadSceneAsync("TestSceneD");
  // Leaves the background load several frames to finish, since it need not be done after one.
  for (int i = 0; i < 5; ++i) engine.Step();
  SceneManager::LoadScene("TestSceneBroken");
  engine.Step();
  // The fatal error state is static as well, so it is cleared here to keep the failed build from
  // reaching later tests.
  FatalError::Clear();
  SceneManager::RemoveBuiltListener(always);
  EXPECT_EQ(heard, (std::vector<std::string>{"TestSceneD standing", "TestSceneD standing"}));
  EXPECT_EQ(heardOnce, (std::vector<std::string>{"TestSceneD standing"}));
  // The three are the direct load, the background load and the broken one.
  EXPECT_EQ(SceneManager::LoadCount(), loads + 3) << "the broken load began too";
}

// Whatever a destroy callback makes while the world goes away goes with it.
class MakesOnDestroy : public Behaviour {
 public:
  int* made = nullptr;

 protected:
  // Makes 40 objects in the world that is being torn down, so three makers add 120 while it is
  // still removing its own. The counter then shows how often the callback ran.
  void OnDestroy() override {
    for (int i = 0; i < 40; ++i) gameObject().world()->CreateObject("Late" + std::to_string(i));
    ++*made;
  }
};

TEST(WorldTeardown, ObjectsMadeByDestroyCallbacksAsTheWorldEndsAreFreedWithIt) {
  // Declared outside the block because the callbacks write to it while the engine is being
  // destroyed at the closing brace.
  int made = 0;
  {
    Engine engine;
    for (int i = 0; i < 3; ++i) engine.world().CreateObject("Maker")->AddComponent<MakesOnDestroy>()->made = &made;
    engine.Step();
  }
  EXPECT_EQ(made, 3) << "each maker's callback ran once, and the sanitizers see nothing freed twice or kept";
}

}  // namespace
}  // namespace gorvak::test
