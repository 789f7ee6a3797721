/*
 * Exercises the object tree of a world: finding objects, copying them, adding and searching
 * components, placing children through their parents, and moving objects between parents. Each
 * test gets a fresh engine and builds its own small tree in that engine's world. Small component
 * classes count or journal the callbacks they receive, which lets a test see when an object woke
 * or moved. Expected errors are read back from a log capture made before the failing call.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "Recorder.h"
#include "platform/app/Engine.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"

namespace gorvak::test {
namespace {

// Its two public fields show whether a copy carries values over, and the counter shows whether and
// how often the object woke.
class Turret : public Behaviour {
 public:
  float range = 10.0f;
  std::string weapon = "Cannon";
  int awakeCount = 0;
 protected:
  void Awake() override { ++awakeCount; }
};

// Deleting the copy constructor also leaves the class without an implicit move constructor, so a
// registered instance can be built from nothing but not from another one.
class Uncopyable : public Component {
 public:
  Uncopyable() = default;
  Uncopyable(const Uncopyable&) = delete;
};

// Counts the moves of its object (or of one above it) to another parent.
class ParentWatcher : public Component {
 public:
  int changes = 0;
 protected:
  void OnParentChanged() override { ++changes; }
};

// Compares each coordinate on its own with a tolerance of 1e-4, since rotations leave small
// rounding errors. Both vectors are printed on failure because the combined check yields a single
// bool.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z << " vs " << b.x << ","
                                                        << b.y << "," << b.z;
}

class SceneTreeTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. Creating a component from its class name depends
  // on these names.
  static void SetUpTestSuite() {
    ComponentRegistry::Register<Turret>("Turret");
    ComponentRegistry::Register<Recorder>("Recorder");
    ComponentRegistry::Register<Uncopyable>("Uncopyable");
  }
  // The journal outlives the engine: the world's teardown still writes to it.
  std::vector<std::string> journal;
  Engine engine;
  // Refers into the engine, so it has to be declared after it: members are initialised in order of
  // declaration.
  World& world = engine.world();
};

TEST_F(SceneTreeTest, FindByNameAndPath) {
  GameObject* tank = world.CreateObject("Tank");
  GameObject* turret = world.CreateObject("TankTurret", tank);
  GameObject* barrel = world.CreateObject("TankTurretBarrel", turret);
  EXPECT_EQ(world.Find("TankTurretBarrel"), barrel);
  EXPECT_EQ(world.Find("Tank/TankTurret/TankTurretBarrel"), barrel);
  EXPECT_EQ(world.Find("/Tank/TankTurret"), turret);
  EXPECT_EQ(tank->Find("TankTurret/TankTurretBarrel"), barrel);
  EXPECT_EQ(tank->Find("TankTurret/Missing"), nullptr);
  EXPECT_EQ(barrel->Path(), "Tank/TankTurret/TankTurretBarrel");

  // Only the middle object is switched off. The barrel keeps its own flag but counts as inactive
  // through its parent.
  turret->SetActive(false);
  EXPECT_EQ(world.Find("TankTurretBarrel"), nullptr) << "finding by name sees active objects only";
  EXPECT_EQ(world.FindIncludingInactive("Tank/TankTurret/TankTurretBarrel"), barrel);
  EXPECT_EQ(tank->Find("TankTurret/TankTurretBarrel"), barrel) << "a child path sees inactive children";
}

TEST_F(SceneTreeTest, InstantiateCopiesTheTreeWithComponentsAndFields) {
  // The template lives outside the world and is owned by this pointer, which is why adding a
  // component to it wakes nothing.
  std::unique_ptr<GameObject> prefab = GameObject::CreateDetached("Turret_Prefab");
  prefab->SetLayer(15);
  Turret* original = prefab->AddComponent<Turret>();
  original->range = 42.0f;
  original->weapon = "Missile";
  EXPECT_EQ(original->awakeCount, 0) << "a template never wakes";

  // The quaternion constructor takes w first, so 1, 0, 0, 0 is the identity rotation.
  GameObject* copy = world.Instantiate(*prefab, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
  Turret* copied = copy->GetComponent<Turret>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, original);
  EXPECT_EQ(copied->range, 42.0f);
  EXPECT_EQ(copied->weapon, "Missile");
  EXPECT_EQ(copied->awakeCount, 1);
  EXPECT_EQ(copy->layer(), 15);
  ExpectNear(copy->transform().position(), glm::vec3(1, 2, 3));

  // Changing the copy after the fact would show up in the template if the two shared their fields.
  copied->range = 1.0f;
  EXPECT_EQ(original->range, 42.0f) << "copies are independent";
}

TEST_F(SceneTreeTest, InstantiateCopiesChildrenAndKeepsInactiveOnesAsleep) {
  GameObject* source = world.CreateObject("Car");
  GameObject* wheel = world.CreateObject("Wheel", source);
  wheel->transform().SetLocalPosition(glm::vec3(1, 0, 2));
  GameObject* spare = world.CreateObject("Spare", source);
  spare->SetActive(false);
  Turret* spareTurret = spare->AddComponent<Turret>();
  // A component added to an inactive object waits for the first activation before it wakes.
  EXPECT_EQ(spareTurret->awakeCount, 0);

  GameObject* copy = world.Instantiate(*source);
  ASSERT_EQ(copy->childCount(), 2u);
  EXPECT_EQ(copy->child(0)->name(), "Wheel");
  // The copied wheel keeps its offset from its parent, not a world position.
  ExpectNear(copy->Find("Wheel")->transform().localPosition(), glm::vec3(1, 0, 2));
  GameObject* copiedSpare = copy->Find("Spare");
  ASSERT_NE(copiedSpare, nullptr);
  EXPECT_FALSE(copiedSpare->activeSelf());
  EXPECT_EQ(copiedSpare->GetComponent<Turret>()->awakeCount, 0);
  // The first activation delivers the wake-up that the copy had held back, and does so once.
  copiedSpare->SetActive(true);
  EXPECT_EQ(copiedSpare->GetComponent<Turret>()->awakeCount, 1);
}

TEST_F(SceneTreeTest, ComponentThatCannotBeCopiedIsLoggedAndLeftOut) {
  LogCapture log;
  GameObject* source = world.CreateObject("Odd");
  source->AddComponent<Uncopyable>();
  // Added after the component that fails, so its presence in the copy shows that copying went on
  // past the failure.
  source->AddComponent<Turret>();
  GameObject* copy = world.Instantiate(*source);
  EXPECT_EQ(copy->GetComponent<Uncopyable>(), nullptr);
  EXPECT_NE(copy->GetComponent<Turret>(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be copied"));
}

TEST_F(SceneTreeTest, ComponentsByClassName) {
  LogCapture log;
  GameObject* object = world.CreateObject("Named");
  Component* added = object->AddComponent("Turret");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->ClassName(), "Turret");
  EXPECT_EQ(object->GetComponent("Turret"), added);
  // A class that is registered but not on this object gives null, just like one that is missing
  // altogether.
  EXPECT_EQ(object->GetComponent("Recorder"), nullptr);
  // An unknown class name returns null and logs an error instead of throwing.
  EXPECT_EQ(object->AddComponent("NoSuchClass"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no component class named NoSuchClass"));
}

TEST_F(SceneTreeTest, WorldPlacementThroughParents) {
  GameObject* parent = world.CreateObject("Parent");
  parent->transform().SetPosition(glm::vec3(10, 0, 0));
  parent->transform().SetEulerAngles(glm::vec3(0, 90, 0));
  parent->transform().SetLocalScale(glm::vec3(2));
  GameObject* child = world.CreateObject("Child", parent);
  // The offset is in the parent's space: length 1 along its forward axis, scaled to 2, turned to
  // +X and added to 10, which gives 12.
  child->transform().SetLocalPosition(glm::vec3(0, 0, 1));

  // Yaw 90 turns forward (+Z) to the right (+X); scale 2 doubles the offset.
  ExpectNear(child->transform().position(), glm::vec3(12, 0, 0));
  ExpectNear(child->transform().forward(), glm::vec3(1, 0, 0));
  // The point is the child's own world position, so in the child's space it is the origin.
  ExpectNear(child->transform().InverseTransformPoint(glm::vec3(12, 0, 0)), glm::vec3(0));
  // Directions are rotated but not scaled: the result has length 1 although the parent's scale is
  // 2.
  ExpectNear(parent->transform().TransformDirection(glm::vec3(0, 0, 1)), glm::vec3(1, 0, 0));

  parent->transform().SetPosition(glm::vec3(0));
  // A child follows its parent's move.
  ExpectNear(child->transform().position(), glm::vec3(2, 0, 0));

  // Detaching must rewrite the local values. Position (0, 0, 1) under the parent becomes (2, 0,
  // 0), and the inherited scale of 2 becomes the child's own.
  child->SetParent(nullptr);
  // It keeps its world placement.
  ExpectNear(child->transform().position(), glm::vec3(2, 0, 0));
  ExpectNear(child->transform().lossyScale(), glm::vec3(2));
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_EQ(parent->childCount(), 0u);
}

TEST_F(SceneTreeTest, EulerAnglesRoundTripAndLookAt) {
  GameObject* object = world.CreateObject("Look");
  // The pitch stays well away from 90 degrees, where different angle triples describe the same
  // rotation and a round trip could return another one.
  object->transform().SetEulerAngles(glm::vec3(30, 45, 10));
  ExpectNear(object->transform().eulerAngles(), glm::vec3(30, 45, 10));
  object->transform().SetPosition(glm::vec3(0, 0, 0));
  // LookAt replaces the whole rotation, so the roll of 10 degrees set above must be gone and up
  // must be +Y again.
  object->transform().LookAt(glm::vec3(-5, 0, 0));
  ExpectNear(object->transform().forward(), glm::vec3(-1, 0, 0));
  ExpectNear(object->transform().up(), glm::vec3(0, 1, 0));
}

TEST_F(SceneTreeTest, SetParentRefusesLoopsAndDeactivatesUnderInactiveParent) {
  LogCapture log;
  GameObject* a = world.CreateObject("A");
  GameObject* b = world.CreateObject("B", a);
  // B already hangs under A, so this would close a loop and cut both off from the root. The call
  // is refused and A stays a root object.
  a->SetParent(b);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "own descendant"));

  GameObject* hidden = world.CreateObject("Hidden");
  hidden->SetActive(false);
  b->AddComponent<Recorder>(&journal, "b");
  // B's own active flag does not change. It is the inactive new parent that switches it off, and
  // its components hear of that through OnDisable.
  b->SetParent(hidden);
  EXPECT_FALSE(b->activeInHierarchy());
  EXPECT_EQ(journal.back(), "b.OnDisable");
}

TEST_F(SceneTreeTest, SetParentTellsTheWorkingComponentsOfTheMovedTree) {
  GameObject* carrier = world.CreateObject("Carrier");
  GameObject* crate = world.CreateObject("Crate");
  GameObject* lid = world.CreateObject("Lid", crate);
  GameObject* hidden = world.CreateObject("Hidden", crate);
  hidden->SetActive(false);
  auto* onCarrier = carrier->AddComponent<ParentWatcher>();
  auto* onCrate = crate->AddComponent<ParentWatcher>();
  auto* onLid = lid->AddComponent<ParentWatcher>();
  // A second watcher on the same object, so that the enabled flag is the only difference between
  // the one that is told and the one that is not.
  auto* switchedOff = lid->AddComponent<ParentWatcher>();
  switchedOff->SetEnabled(false);
  auto* onHidden = hidden->AddComponent<ParentWatcher>();

  crate->SetParent(carrier);
  crate->SetParent(carrier);  // no move: nothing to tell
  EXPECT_EQ(onCrate->changes, 1);
  EXPECT_EQ(onLid->changes, 1);
  EXPECT_EQ(onCarrier->changes, 0) << "the new parent did not move";
  EXPECT_EQ(switchedOff->changes, 0);
  EXPECT_EQ(onHidden->changes, 0);

  // Becoming a root object counts as a move too. The former parent stays where it was, so its
  // count does not rise.
  lid->SetParent(nullptr);
  EXPECT_EQ(onLid->changes, 2);
  EXPECT_EQ(onCrate->changes, 1);
}

TEST_F(SceneTreeTest, ComponentSearchesUpAndDown) {
  GameObject* root = world.CreateObject("Root");
  GameObject* mid = world.CreateObject("Mid", root);
  GameObject* leaf = world.CreateObject("Leaf", mid);
  Turret* turret = leaf->AddComponent<Turret>();
  EXPECT_EQ(root->GetComponentInChildren<Turret>(), turret);
  EXPECT_EQ(leaf->GetComponentInParent<Turret>(), turret);
  EXPECT_EQ(root->GetComponentsInChildren<Turret>().size(), 1u);
  EXPECT_EQ(world.FindComponents<Turret>().size(), 1u);
  // The leaf's own flag is still on; it drops out of the search because an object above it is off.
  // Passing true widens the search to inactive objects.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Turret>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Turret>(true), turret);
}

}  // namespace
}  // namespace gorvak::test
