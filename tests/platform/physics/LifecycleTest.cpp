/*
 * Checks that bodies and colliders enter and leave the physics world together with the objects
 * that carry them: when objects are made, switched off, destroyed in different orders, given a new
 * parent, copied from a template or cleared with the scene. The fixture's tests mainly compare
 * bodyCount, colliderCount and a body's own collider list with what should be left. Destroy is
 * followed by an engine step before the counts are read, while SetActive, SetParent and
 * DestroyImmediate are expected to work at once. The last test builds its own Engine, because it
 * has to destroy it.
 */
#include "platform/TestLayers.h"
#include "PhysicsFixture.h"

#include "platform/core/Layers.h"

namespace gorvak::test {
namespace {

using PhysicsLifecycleTest = PhysicsTest;

// A vehicle template: a body and its collider on the root.
std::unique_ptr<GameObject> VehicleTemplate() {
  // Made outside any World and owned by the returned pointer, so the template's components must
  // not enter the physics world; only a copy made by Instantiate does.
  std::unique_ptr<GameObject> root = GameObject::CreateDetached("Truck_Prefab");
  root->SetLayer(TestLayers::kVehicles);
  root->AddComponent<BoxCollider>()->SetSize(glm::vec3(2, 1, 4));
  root->AddComponent<Rigidbody>()->SetMass(1000.0f);
  return root;
}

TEST_F(PhysicsLifecycleTest, ObjectsComeAndGoInAnyOrder) {
  Ground();
  // Each round builds the same truck and takes it apart in another order, and must end with just
  // the ground, so that nothing is carried into the next round.
  for (int round = 0; round < 3; ++round) {
    GameObject* truck = world.CreateObject("Truck");
    truck->transform().SetPosition(glm::vec3(0, 2, 0));
    GameObject* cab = world.CreateObject("Cab", truck);
    cab->transform().SetLocalPosition(glm::vec3(0, 1, 1));
    cab->AddComponent<BoxCollider>();
    GameObject* sensor = world.CreateObject("Sensor", truck);
    sensor->AddComponent<SphereCollider>()->SetIsTrigger(true);
    // Added after the children's colliders but before the root's own, so the body has to pick up
    // colliders that were there already as well as one that comes later.
    Rigidbody* body = truck->AddComponent<Rigidbody>();
    truck->AddComponent<BoxCollider>()->SetSize(glm::vec3(2, 1, 4));
    // Two and not three: the sensor is a trigger, which names the body as its attachedRigidbody
    // but is left out of the body's list.
    EXPECT_EQ(body->colliders().size(), 2u);
    EXPECT_EQ(sensor->GetComponent<Collider>()->attachedRigidbody(), body);
    RunFor(0.3f);

    switch (round) {
      case 0:  // the whole object
        world.Destroy(truck);
        break;
      case 1:  // the body first, then the rest
        world.Destroy(body);
        engine.Step();
        // Only the body component was destroyed, so the cab's collider lives on without one.
        EXPECT_EQ(cab->GetComponent<Collider>()->attachedRigidbody(), nullptr);
        world.Destroy(truck);
        break;
      case 2:  // switched off and on, then a child, then the whole
        truck->SetActive(false);
        // Read without a step in between: switching the truck off takes its body out at once, and
        // switching it on again must bring back the body with both solid colliders.
        EXPECT_EQ(physics.bodyCount(), 0u);
        truck->SetActive(true);
        EXPECT_EQ(physics.bodyCount(), 1u);
        EXPECT_EQ(body->colliders().size(), 2u);
        world.Destroy(cab);
        engine.Step();
        EXPECT_EQ(body->colliders().size(), 1u);
        world.Destroy(truck);
        break;
    }
    engine.Step();
    EXPECT_EQ(physics.bodyCount(), 0u);
    EXPECT_EQ(physics.colliderCount(), 1u) << "only the ground is left";
  }
}

TEST_F(PhysicsLifecycleTest, SetParentMovesAColliderToItsNewBodyAtOnce) {
  struct Case {
    const char* name;
    bool trigger;
    bool startsUnderBody;
    bool endsUnderBody;
  };
  const Case cases[] = {
      {"solid put on a truck", false, false, true},
      {"solid taken off a truck", false, true, false},
      {"trigger put on a truck", true, false, true},
      {"trigger taken off a truck", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // There is no ground in this test, so the truck falls freely and a collider's own motion shows
    // whether it belongs to the body.
    Rigidbody* body = DynamicBox("Truck", glm::vec3(0, 20, 0), glm::vec3(2, 1, 4), 1000.0f);
    GameObject* truck = &body->gameObject();
    GameObject* crate = world.CreateObject("Crate", c.startsUnderBody ? truck : nullptr);
    crate->transform().SetPosition(glm::vec3(0, 21, 0));
    BoxCollider* collider = crate->AddComponent<BoxCollider>();
    collider->SetIsTrigger(c.trigger);
    ASSERT_EQ(collider->attachedRigidbody(), c.startsUnderBody ? body : nullptr);
    RunFor(0.1f);

    crate->SetParent(c.endsUnderBody ? truck : nullptr);
    EXPECT_EQ(collider->attachedRigidbody(), c.endsUnderBody ? body : nullptr);
    // A trigger never counts here, so the list holds two colliders only when a solid crate ends up
    // on the truck.
    EXPECT_EQ(body->colliders().size(), (c.endsUnderBody && !c.trigger) ? 2u : 1u);
    const float before = collider->bounds().center.y;
    RunFor(0.5f);
    // The truck has already fallen for 0.1 s, so in the next half second it drops about 0.49 +
    // 1.23 = 1.7, clearly more than 1. A crate taken off has no body and must not move at all.
    const float fell = before - collider->bounds().center.y;
    if (c.endsUnderBody) EXPECT_GT(fell, 1.0f) << "it rides the falling truck";
    else EXPECT_NEAR(fell, 0.0f, 1e-4f) << "it stays where it was left";
    // The crate goes first: as the truck's child it would go with the truck, leaving this pointer
    // to a destroyed object.
    world.DestroyImmediate(crate);
    world.DestroyImmediate(truck);
  }
}

TEST_F(PhysicsLifecycleTest, TemplatesHaveNoBulletObjects) {
  std::unique_ptr<GameObject> prefab = VehicleTemplate();
  EXPECT_EQ(physics.bodyCount(), 0u);
  EXPECT_EQ(physics.colliderCount(), 0u);
  EXPECT_FALSE(prefab->GetComponent<Rigidbody>()->inPhysicsWorld());
  EXPECT_FALSE(prefab->GetComponent<BoxCollider>()->inPhysicsWorld());
  GameObject* copy = world.Instantiate(*prefab);
  EXPECT_EQ(physics.bodyCount(), 1u);
  EXPECT_EQ(copy->GetComponent<Rigidbody>()->colliders().size(), 1u);
  EXPECT_EQ(copy->layer(), TestLayers::kVehicles);
}

TEST_F(PhysicsLifecycleTest, SceneReloadEmptiesTheWorld) {
  Ground();
  // The boxes are 1 high and 1.1 apart, so they start with gaps of 0.1 and none overlap.
  for (int i = 0; i < 20; ++i) DynamicBox("Box", glm::vec3(0, 1.0f + i * 1.1f, 0));
  RunFor(0.5f);
  world.DestroySceneObjects();
  engine.Step();
  EXPECT_EQ(physics.bodyCount(), 0u);
  EXPECT_EQ(physics.colliderCount(), 0u);
  // Aimed straight down where the ground and the stack stood, so a collider left behind there
  // would be hit.
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0, 10, 0), glm::vec3(0, -1, 0), 100.0f));
}

}  // namespace
}  // namespace gorvak::test

namespace gorvak::test {
namespace {

TEST(PhysicsShutdownTest, EngineGoesWithBodiesCollidersAndCharactersInPlace) {
  auto engine = std::make_unique<Engine>();
  engine->AddSystem(std::make_unique<PhysicsWorld>());
  World& world = engine->world();
  GameObject* ground = world.CreateObject("Ground");
  ground->AddComponent<BoxCollider>()->SetSize(glm::vec3(50, 1, 50));
  GameObject* box = world.CreateObject("Box");
  box->transform().SetPosition(glm::vec3(0, 3, 0));
  box->AddComponent<BoxCollider>();
  box->AddComponent<Rigidbody>();
  GameObject* hero = world.CreateObject("Hero");
  hero->AddComponent<CharacterController>();
  hero->AddComponent<CharacterMotor>();
  for (int i = 0; i < 30; ++i) engine->Step();
  // Destroys the engine while all its objects still exist, so their components and the physics
  // system are torn down together. The world reference and the object pointers above are invalid
  // from here on.
  engine.reset();
  EXPECT_EQ(PhysicsWorld::Current(), nullptr);
}

}  // namespace
}  // namespace gorvak::test
