#include "PhysicsFixture.h"

namespace gorvak::test {
namespace {

// A body with one collider collides that collider's own shape when it sits
// at the centre of mass, and a compound around it otherwise; these check the
// shape is where the game placed it in every arrangement.
using BodyShapeTest = PhysicsTest;

float DownwardHit(const glm::vec3& from) {
  RaycastHit hit;
  if (!Physics::Raycast(from, glm::vec3(0, -1, 0), hit, 100.0f)) return -1000.0f;
  return hit.point.y;
}

TEST_F(BodyShapeTest, OneColliderRestsWhereItsShapeMeetsTheGround) {
  struct Case {
    const char* name;
    glm::vec3 center;      // the collider's centre on its object
    bool onChild;          // on a child object of the body
    glm::vec3 childEuler;  // that child's turn
    bool centerOfMassSet;  // the body's centre of mass set to its origin
    glm::vec3 size;
    float restingObjectY;  // where the body's object comes to rest
  };
  const Case cases[] = {
      {"plain box", glm::vec3(0), false, glm::vec3(0), false, glm::vec3(1), 0.5f},
      {"box lifted on its object", glm::vec3(0, 1, 0), false, glm::vec3(0), false, glm::vec3(1), -0.5f},
      {"box off to the side", glm::vec3(2, 0, 0), false, glm::vec3(0), false, glm::vec3(1), 0.5f},
      {"box on a child stood upright", glm::vec3(0), true, glm::vec3(0, 0, 90), false, glm::vec3(3, 1, 1), 1.5f},
      {"centre of mass set apart", glm::vec3(0, 1, 0), false, glm::vec3(0), true, glm::vec3(1), -0.5f},
  };
  Ground();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* object = world.CreateObject("Body");
    object->transform().SetPosition(glm::vec3(0, c.restingObjectY + 0.3f, 0));
    GameObject* holder = object;
    if (c.onChild) {
      holder = world.CreateObject("Part", object);
      holder->transform().SetLocalEulerAngles(c.childEuler);
    }
    BoxCollider* box = holder->AddComponent<BoxCollider>();
    box->SetSize(c.size);
    box->SetCenter(c.center);
    Rigidbody* body = object->AddComponent<Rigidbody>();
    if (c.centerOfMassSet) body->SetCenterOfMass(glm::vec3(0));
    for (int i = 0; i < 100; ++i) physics.Simulate(0.02f);

    EXPECT_NEAR(object->transform().position().y, c.restingObjectY, 0.06f);
    EXPECT_NEAR(box->bounds().min().y, 0.0f, 0.06f) << "the shape's bottom is on the ground";
    const glm::vec3 top = box->bounds().center + glm::vec3(0, 10, 0);
    EXPECT_NEAR(DownwardHit(top), box->bounds().max().y, 0.01f) << "rays meet the shape where it is";
    world.DestroyImmediate(object);
  }
}

TEST_F(BodyShapeTest, ASecondColliderJoinsTheBodyAndLeavesIt) {
  Ground();
  Rigidbody* body = DynamicBox("Crate", glm::vec3(0, 0.5f, 0));
  for (int i = 0; i < 50; ++i) physics.Simulate(0.02f);
  ASSERT_NEAR(body->transform().position().y, 0.5f, 0.06f);

  // A leg under it: the crate now stands a unit higher.
  GameObject* leg = world.CreateObject("Leg", &body->gameObject());
  leg->transform().SetLocalPosition(glm::vec3(0, -1, 0));
  BoxCollider* legBox = leg->AddComponent<BoxCollider>();
  body->transform().SetPosition(glm::vec3(0, 1.6f, 0));
  ASSERT_EQ(body->colliders().size(), 2u);
  for (int i = 0; i < 100; ++i) physics.Simulate(0.02f);
  EXPECT_NEAR(body->transform().position().y, 1.5f, 0.06f);
  EXPECT_NEAR(DownwardHit(glm::vec3(0, 10, 0)), 2.0f, 0.06f);

  // Without the leg it comes down onto its own box again.
  legBox->SetEnabled(false);
  ASSERT_EQ(body->colliders().size(), 1u);
  for (int i = 0; i < 100; ++i) physics.Simulate(0.02f);
  EXPECT_NEAR(body->transform().position().y, 0.5f, 0.06f);
  EXPECT_NEAR(DownwardHit(glm::vec3(0, 10, 0)), 1.0f, 0.06f);
}

TEST_F(BodyShapeTest, TheOneColliderMovedAgainstItsBodyMovesInItsShape) {
  // A turret whose only collider sits on a child that the game moves.
  GameObject* object = world.CreateObject("Turret");
  object->transform().SetPosition(glm::vec3(0, 5, 0));
  GameObject* barrel = world.CreateObject("Barrel", object);
  barrel->AddComponent<BoxCollider>();
  Rigidbody* body = object->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  physics.Simulate(0.02f);
  EXPECT_NEAR(DownwardHit(glm::vec3(0, 10, 0)), 5.5f, 1e-3f);

  barrel->transform().SetLocalPosition(glm::vec3(3, 0, 0));
  physics.Simulate(0.02f);
  EXPECT_NEAR(DownwardHit(glm::vec3(3, 10, 0)), 5.5f, 1e-3f) << "the shape went with its object";
  EXPECT_LT(DownwardHit(glm::vec3(0, 10, 0)), 0.0f) << "and is no longer where it was";

  // It still collides there: a box dropped on it comes to rest on top.
  Rigidbody* dropped = DynamicBox("Dropped", glm::vec3(3, 8, 0));
  body->SetIsKinematic(true);
  for (int i = 0; i < 100; ++i) physics.Simulate(0.02f);
  EXPECT_NEAR(dropped->transform().position().y, 6.0f, 0.06f);
}

TEST_F(BodyShapeTest, AColliderPutUnderABodyWithOneRidesItAndStaysWhenTakenOff) {
  Rigidbody* body = DynamicBox("Truck", glm::vec3(0, 50, 0), glm::vec3(2, 1, 4), 1000.0f);
  GameObject* crate = StaticBox("Crate", glm::vec3(5, 50, 0), glm::vec3(1));
  crate->SetParent(&body->gameObject());
  ASSERT_EQ(body->colliders().size(), 2u);
  const float start = DownwardHit(glm::vec3(5, 60, 0));
  for (int i = 0; i < 25; ++i) physics.Simulate(0.02f);
  const float riding = DownwardHit(glm::vec3(5, 60, 0));
  EXPECT_LT(riding, start - 1.0f) << "the crate falls with the truck";
  EXPECT_NEAR(DownwardHit(glm::vec3(0, 60, 0)), body->transform().position().y + 0.5f, 0.01f);

  crate->SetParent(nullptr);
  ASSERT_EQ(body->colliders().size(), 1u);
  for (int i = 0; i < 25; ++i) physics.Simulate(0.02f);
  EXPECT_NEAR(DownwardHit(glm::vec3(5, 60, 0)), riding, 1e-3f) << "left behind, it stays";
  EXPECT_NEAR(DownwardHit(glm::vec3(0, 60, 0)), body->transform().position().y + 0.5f, 0.01f)
      << "the truck goes on falling with its own box";
}

}  // namespace
}  // namespace gorvak::test
