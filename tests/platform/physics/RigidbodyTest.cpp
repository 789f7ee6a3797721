/*
 * Checks how rigid bodies move, rest, sleep and stay in step with their game objects. Tests that
 * need an exact number of steps call Simulate directly with 0.02 s; those about the main loop,
 * interpolation or settling run whole engine frames. Frames last 1/60 s and fixed steps 0.02 s by
 * default, so the two do not line up, and free-fall checks read the time from Time::fixedTime
 * instead of assuming it. Many tests turn gravity off so that only the force under test shows in
 * the velocity.
 */
#include "PhysicsFixture.h"

#include <cctype>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace gorvak::test {
namespace {

using RigidbodyTest = PhysicsTest;

// Velocity grows by the same amount each step, so it matches g x t closely. Position is summed
// from those stepped velocities and runs ahead of the exact curve, which is why its tolerance is
// wider: about 0.11 at t = 1.
TEST_F(RigidbodyTest, FallsTheAnalyticDistanceUnderGravity) {
  Rigidbody* body = DynamicBox("Ball", glm::vec3(0, 100, 0));
  RunFor(1.0f);
  const double t = Time::fixedTime();
  ASSERT_GT(t, 0.9);
  const float analytic = static_cast<float>(0.5 * 9.81 * t * t);
  const float fallen = 100.0f - body->transform().position().y;
  // The step's integration runs ahead by at most g x step x t / 2.
  EXPECT_NEAR(fallen, analytic, 0.5f * 9.81f * 0.02f * static_cast<float>(t) + 0.01f);
  EXPECT_NEAR(body->velocity().y, -9.81f * t, 0.01f);
  EXPECT_NEAR(body->position().y, body->transform().position().y, 1e-4f);
}

// Force 10 on mass 2 for 0.02 s gives 0.1. The second step must leave that unchanged, which shows
// the force was cleared and not kept.
TEST_F(RigidbodyTest, OneShotForceActsForOneStep) {
  Rigidbody* body = DynamicBox("Box", glm::vec3(0), glm::vec3(1.0f), 2.0f);
  body->SetUseGravity(false);
  body->AddForce(glm::vec3(10, 0, 0));
  physics.Simulate(0.02f);
  // Host rule: velocity change = force x step / mass, not an impulse.
  EXPECT_NEAR(body->velocity().x, 10.0f * 0.02f / 2.0f, 1e-4f);
  physics.Simulate(0.02f);
  EXPECT_NEAR(body->velocity().x, 0.1f, 1e-4f) << "the force is gone after its step";
}

// Impulse and VelocityChange act at once, before any step: 8 / 4 = 2, and 3 whatever the mass.
// Acceleration waits for the step and also ignores the mass: 5 x 0.02 = 0.1. The relative impulse
// adds 4 / 4 = 1 to the 3 already there; the body has not turned, so its own z axis is still the
// world's.
TEST_F(RigidbodyTest, ForceModes) {
  Rigidbody* body = DynamicBox("Box", glm::vec3(0), glm::vec3(1.0f), 4.0f);
  body->SetUseGravity(false);
  body->AddForce(glm::vec3(8, 0, 0), ForceMode::Impulse);
  EXPECT_NEAR(body->velocity().x, 2.0f, 1e-4f);
  body->AddForce(glm::vec3(0, 0, 3), ForceMode::VelocityChange);
  EXPECT_NEAR(body->velocity().z, 3.0f, 1e-4f);
  body->AddForce(glm::vec3(0, 5, 0), ForceMode::Acceleration);
  physics.Simulate(0.02f);
  EXPECT_NEAR(body->velocity().y, 5.0f * 0.02f, 1e-4f);
  body->AddRelativeForce(glm::vec3(0, 0, 4), ForceMode::Impulse);
  EXPECT_NEAR(body->velocity().z, 4.0f, 1e-4f);
}

// With mass 1 and an impulse, the velocity equals the force received. At distance 3 of radius 10
// that is 100 x 0.7 = 70, and at 6 it is 40. The upwards modifier tilts the push but does not
// change its size, so the length can be checked exactly.
TEST_F(RigidbodyTest, ExplosionForcePushesAwayFromTheCentreAndUpwards) {
  Rigidbody* near = DynamicBox("Near", glm::vec3(3, 0, 0));
  Rigidbody* far = DynamicBox("Far", glm::vec3(0, 0, -6));
  Rigidbody* outside = DynamicBox("Outside", glm::vec3(20, 0, 0));
  for (Rigidbody* body : {near, far, outside}) {
    body->SetUseGravity(false);
    body->AddExplosionForce(100.0f, glm::vec3(0), 10.0f, 2.0f, ForceMode::Impulse);
  }
  EXPECT_GT(near->velocity().x, 0.0f);
  EXPECT_GT(near->velocity().y, 0.0f) << "the upwards modifier lifts it";
  EXPECT_LT(far->velocity().z, 0.0f);
  EXPECT_GT(far->velocity().y, 0.0f);
  EXPECT_GT(glm::length(near->velocity()), glm::length(far->velocity())) << "force falls off with distance";
  EXPECT_EQ(outside->velocity(), glm::vec3(0.0f)) << "nothing beyond the radius";
  // Magnitude: full force x (1 - distance / radius).
  EXPECT_NEAR(glm::length(near->velocity()), 100.0f * (1.0f - 0.3f), 0.01f);
}

// A push through the centre of mass gives no turn. The second push acts 0.5 to the right along +z,
// so its torque, offset x force, is -5 about y. That turn carries the right side forward, so the
// point there moves faster than the body as a whole.
TEST_F(RigidbodyTest, ForceAtPositionTurnsTheBody) {
  Rigidbody* body = DynamicBox("Box", glm::vec3(0));
  body->SetUseGravity(false);
  body->AddForceAtPosition(glm::vec3(0, 0, 10), body->worldCenterOfMass());
  physics.Simulate(0.02f);
  EXPECT_NEAR(glm::length(body->angularVelocity()), 0.0f, 1e-5f);
  body->AddForceAtPosition(glm::vec3(0, 0, 10), glm::vec3(0.5f, 0, 0));
  physics.Simulate(0.02f);
  EXPECT_LT(body->angularVelocity().y, -0.01f) << "a push on the right side turns it left about y";
  EXPECT_GT(glm::length(body->GetPointVelocity(glm::vec3(0.5f, 0, 0))), glm::length(body->velocity()));
}

// The body finds the collider on its child and takes that box's centre, 0.5 up, as its centre of
// mass. Setting the centre by hand replaces this and must not move the object.
TEST_F(RigidbodyTest, CentreOfMassDefaultsToTheCollidersAndCanBeSet) {
  GameObject* car = world.CreateObject("Car");
  GameObject* hull = world.CreateObject("Hull", car);
  hull->transform().SetLocalPosition(glm::vec3(0, 0.5f, 0));
  hull->AddComponent<BoxCollider>();
  Rigidbody* body = car->AddComponent<Rigidbody>();
  EXPECT_NEAR(body->centerOfMass().y, 0.5f, 1e-4f);
  EXPECT_EQ(body->colliders().size(), 1u);
  body->SetCenterOfMass(glm::vec3(0, 0.2f, 0.3f));
  EXPECT_NEAR(body->worldCenterOfMass().z, 0.3f, 1e-4f);
  EXPECT_NEAR(car->transform().position().y, 0.0f, 1e-5f);
}

// The platform's top is at 0.25 and the crate is 0.5 from centre to base, so the crate rests at
// 0.75. The platform is moved only through its transform; each step takes over the new pose and
// works out the velocity from it. After 25 steps it has risen by 1, so the crate should be near
// 1.75, well over the 1.5 asked for.
TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesOthers) {
  Rigidbody* platform = DynamicBox("Platform", glm::vec3(0, 0, 0), glm::vec3(4, 0.5f, 4));
  platform->SetIsKinematic(true);
  Rigidbody* crate = DynamicBox("Crate", glm::vec3(0, 0.75f, 0));
  RunFor(0.5f);
  EXPECT_NEAR(crate->position().y, 0.75f, 0.05f) << "it rests on the kinematic platform";
  for (int i = 0; i < 25; ++i) {
    platform->transform().SetPosition(platform->transform().position() + glm::vec3(0, 0.04f, 0));
    physics.Simulate(0.02f);
    EXPECT_NEAR(platform->position().y, 0.04f * (i + 1), 1e-4f);
  }
  EXPECT_NEAR(platform->velocity().y, 2.0f, 1e-3f) << "it moved at 0.04 per 0.02 s step";
  EXPECT_GT(crate->position().y, 1.5f) << "the rising platform lifts the crate";
  EXPECT_NEAR(platform->transform().position().y, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, DynamicBodyDrivesItsTransformAndIsTeleportedByIt) {
  Ground();
  Rigidbody* box = DynamicBox("Box", glm::vec3(0, 3, 0));
  RunFor(2.0f);
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.05f);
  // Moving the object of a dynamic body teleports the body at the next step. Two frames make sure
  // that a step happens, and the height checks show that it went on falling from the new place.
  box->transform().SetPosition(glm::vec3(10, 5, 0));
  engine.Step();
  engine.Step();
  EXPECT_NEAR(box->position().x, 10.0f, 1e-3f);
  EXPECT_LT(box->position().y, 5.0f);
  EXPECT_GT(box->position().y, 4.5f);
  // The other direction needs no step: placing the body moves its object at once.
  box->SetPosition(glm::vec3(-3, 1, 0));
  EXPECT_NEAR(box->transform().position().x, -3.0f, 1e-5f);
}

// The shown pose lags behind the body's latest step, and for a falling body an earlier pose is a
// higher one. At 60 frames to 50 steps a second, some frames must land strictly between two steps.
TEST_F(RigidbodyTest, InterpolationShowsAPoseBetweenTheLastTwoSteps) {
  Rigidbody* body = DynamicBox("Ball", glm::vec3(0, 100, 0));
  body->SetInterpolation(RigidbodyInterpolation::Interpolate);
  bool between = false;
  for (int i = 0; i < 30; ++i) {
    engine.Step();
    const float shown = body->transform().position().y;
    EXPECT_GE(shown, body->position().y - 1e-4f) << "a falling body is shown at or above its last step";
    if (shown > body->position().y + 1e-4f) between = true;
  }
  EXPECT_TRUE(between) << "some frames fall between two steps";
}

// The two frames at the start let at least one step of the default length run first. Afterwards
// 1/60 s holds 8.33 steps of 0.002 s, so a frame runs 8 or 9 depending on the time carried over.
TEST_F(RigidbodyTest, ChangingTheFixedStepChangesTheStepLength) {
  engine.Step();
  engine.Step();
  EXPECT_FLOAT_EQ(physics.lastStepLength(), 0.02f);
  Time::SetFixedDeltaTime(0.002f);
  engine.Step();
  EXPECT_FLOAT_EQ(physics.lastStepLength(), 0.002f);
  const std::uint64_t before = physics.stepCount();
  engine.Step();
  // One 1/60 s frame holds eight steps of 0.002 s.
  EXPECT_GE(physics.stepCount() - before, 8u);
  EXPECT_LE(physics.stepCount() - before, 9u);
}

// The allowed error shrinks with the step length: at t = 0.5 it is about 0.005 plus the fixed
// 0.01.
TEST_F(RigidbodyTest, FallIsTheSameInGameTimeWithShortSteps) {
  Time::SetFixedDeltaTime(0.002f);
  Rigidbody* body = DynamicBox("Ball", glm::vec3(0, 100, 0));
  RunFor(0.5f);
  const double t = Time::fixedTime();
  EXPECT_NEAR(100.0f - body->position().y, 0.5 * 9.81 * t * t, 0.5 * 9.81 * 0.002 * t + 0.01);
}

// The impulse acts off centre and would spin a free body. With everything frozen, even a velocity
// set directly reads back as zero.
TEST_F(RigidbodyTest, FrozenRotationAndPosition) {
  Rigidbody* body = DynamicBox("Box", glm::vec3(0));
  body->SetUseGravity(false);
  body->SetFreezeRotation(true);
  body->AddForceAtPosition(glm::vec3(0, 0, 100), glm::vec3(0.5f, 0, 0), ForceMode::Impulse);
  physics.Simulate(0.02f);
  EXPECT_NEAR(glm::length(body->angularVelocity()), 0.0f, 1e-6f);
  body->SetConstraints(RigidbodyConstraints::FreezeAll);
  body->SetVelocity(glm::vec3(1, 1, 1));
  EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
}

TEST_F(RigidbodyTest, DragSlowsTheBody) {
  Rigidbody* body = DynamicBox("Box", glm::vec3(0));
  body->SetUseGravity(false);
  body->SetDrag(1.0f);
  body->SetVelocity(glm::vec3(10, 0, 0));
  physics.Simulate(0.02f);
  // Drag divides the velocity by 1 + drag x step, giving 9.8039. The tolerance is tight enough to
  // tell this from multiplying by 1 - drag x step, which would give 9.8.
  EXPECT_NEAR(body->velocity().x, 10.0f / 1.02f, 1e-3f);
}

TEST_F(RigidbodyTest, RestingBodyFallsAsleepAndWakes) {
  Ground();
  Rigidbody* box = DynamicBox("Box", glm::vec3(0, 0.5f, 0));
  RunFor(4.0f);
  EXPECT_TRUE(box->IsSleeping());
  // The force wakes the body at once, before any step. On mass 1 it gives about 10 m/s in its
  // single step, enough to clear 0.6 within 0.2 s.
  box->AddForce(glm::vec3(0, 500, 0));
  EXPECT_FALSE(box->IsSleeping());
  RunFor(0.2f);
  EXPECT_GT(box->position().y, 0.6f);
}

// A body at rest is not written back to its object each step; whatever
// moves it, or its object, must still take effect.
struct Disturbance {
  const char* what;
  // A plain function pointer is enough because the lambdas below capture nothing. Each gets both
  // the body and its parent object and uses the one it disturbs.
  void (*apply)(Rigidbody& body, GameObject& holder);
  glm::vec3 expected;  // where the box lies half a second later
  float slack;         // how far from there it may lie
};

const Disturbance kDisturbances[] = {
    {"the game moves its object",
     [](Rigidbody& body, GameObject&) {
       body.transform().SetPosition({4, 0.5f, 0});
     },
     {4, 0.5f, 0},
     0.01f},
    {"it is placed",
     [](Rigidbody& body, GameObject&) {
       body.SetPosition({-3, 0.5f, 2});
     },
     {-3, 0.5f, 2},
     0.01f},
    {"what holds it moves",
     [](Rigidbody&, GameObject& holder) {
       // Only the parent moves. The box hangs below it and has to follow, although nothing touched
       // the box or its body.
       holder.transform().SetPosition({0, 0, 6});
     },
     {0, 0.5f, 6},
     0.01f},
    // 5 m/s along the ground, slowed by friction: somewhere between 1 and 2.5 m on.
    {"it is pushed",
     [](Rigidbody& body, GameObject&) {
       body.AddForce({0, 0, 5}, ForceMode::VelocityChange);
     },
     {0, 0.5f, 1.75f},
     0.75f},
};

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from
// ::testing::Test and a second such base would be ambiguous.
class SleepingBodyTest : public PhysicsTest, public ::testing::WithParamInterface<Disturbance> {};

TEST_P(SleepingBodyTest, ABodyAtRestFollowsWhateverMovesIt) {
  const Disturbance& d = GetParam();
  Ground();
  GameObject* holder = world.CreateObject("Holder");
  Rigidbody* box = DynamicBox("Box", glm::vec3(0, 0.5f, 0));
  // The holder is at the origin, so the box stays where it is, and moving the holder to z = 6
  // later moves the box by the same 6.
  box->gameObject().SetParent(holder, true);
  RunFor(4.0f);
  ASSERT_TRUE(box->IsSleeping()) << d.what;
  const glm::vec3 rest = box->transform().position();
  RunFor(0.5f);
  // Compared exactly: a sleeping body must not drift at all.
  EXPECT_EQ(box->transform().position(), rest) << d.what << ": at rest it stays put";
  d.apply(*box, *holder);
  RunFor(0.5f);
  EXPECT_NEAR(box->transform().position().x, d.expected.x, d.slack) << d.what;
  EXPECT_NEAR(box->transform().position().y, d.expected.y, d.slack) << d.what;
  EXPECT_NEAR(box->transform().position().z, d.expected.z, d.slack) << d.what;
  EXPECT_NEAR(glm::distance(box->transform().position(), box->position()), 0.0f, 1e-4f)
      << d.what << ": its object shows where the body is";
}

INSTANTIATE_TEST_SUITE_P(Cases, SleepingBodyTest, ::testing::ValuesIn(kDisturbances),
                         [](const ::testing::TestParamInfo<Disturbance>& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // spaces go: "it is placed" becomes "itisplaced". Two cases whose text
                           // differs only in the dropped characters would clash.
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c) {
                             // The cast matters because isalnum is undefined for negative char
                             // values.
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

TEST_F(RigidbodyTest, CopiesTakeSettingsOnlyAndMakeTheirOwnBody) {
  std::unique_ptr<GameObject> prefab = GameObject::CreateDetached("Crate_Prefab");
  prefab->AddComponent<BoxCollider>()->SetSize(glm::vec3(2.0f));
  Rigidbody* templateBody = prefab->AddComponent<Rigidbody>();
  templateBody->SetMass(5.0f);
  templateBody->SetDrag(0.5f);
  EXPECT_FALSE(templateBody->inPhysicsWorld()) << "a template is not in the world";

  GameObject* a = world.Instantiate(*prefab, glm::vec3(0, 10, 0), glm::quat(1, 0, 0, 0));
  // Copied from a live instance, whose body is already in the world, and not from the template.
  // The copy must still get a body of its own, so the count below is 2, with the template adding
  // none.
  GameObject* b = world.Instantiate(*a, glm::vec3(5, 10, 0), glm::quat(1, 0, 0, 0));
  for (GameObject* copy : {a, b}) {
    Rigidbody* body = copy->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->inPhysicsWorld());
    EXPECT_FLOAT_EQ(body->mass(), 5.0f);
    EXPECT_FLOAT_EQ(body->drag(), 0.5f);
    EXPECT_EQ(body->colliders().size(), 1u);
    EXPECT_FLOAT_EQ(copy->GetComponent<BoxCollider>()->size().x, 2.0f);
  }
  EXPECT_EQ(physics.bodyCount(), 2u);
  RunFor(0.5f);
  EXPECT_LT(a->transform().position().y, 10.0f);
  EXPECT_LT(b->transform().position().y, 10.0f);
}

TEST_F(RigidbodyTest, KinematicSwitchKeepsTheBodyAndItsColliders) {
  Ground();
  // A car as the car physics builds it: a kinematic body first, dynamic later; its
  // convex mesh collider on a child object.
  GameObject* car = world.CreateObject("Car");
  car->transform().SetPosition(glm::vec3(0, 2, 0));
  GameObject* hull = world.CreateObject("CarBody", car);
  auto* mesh = hull->AddComponent<MeshCollider>();
  // Set after the collider was added, so the collider has to follow a later move of its object.
  // The mesh is 0.5 from centre to base, which puts its underside at the car's origin; the car
  // therefore rests at y = 0.
  hull->transform().SetLocalPosition(glm::vec3(0, 0.5f, 0));
  mesh->SetMesh(BoxMesh(glm::vec3(1, 0.5f, 2)));
  Rigidbody* body = car->AddComponent<Rigidbody>();
  body->SetMass(1200.0f);
  body->SetIsKinematic(true);
  RunFor(0.5f);
  EXPECT_NEAR(car->transform().position().y, 2.0f, 1e-5f) << "kinematic: it stays";
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0, 10, 0), glm::vec3(0, -1, 0), hit, 20.0f));
  EXPECT_EQ(hit.rigidbody(), body);

  // Must exist before the switch below, which is what logs the warning about a mesh not marked
  // convex.
  LogCapture log;
  body->SetIsKinematic(false);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "treated as convex"));
  mesh->SetConvex(true);
  RunFor(2.0f);
  EXPECT_NEAR(car->transform().position().y, 0.0f, 0.05f) << "dynamic: it falls and rests";
  EXPECT_EQ(body->colliders().size(), 1u);
  // Every copy shares the mesh's hull.
  GameObject* copy = world.Instantiate(*car);
  EXPECT_EQ(copy->GetComponentInChildren<MeshCollider>()->mesh(), mesh->mesh());
  // One hull in total, although the original and its copy both use the mesh.
  EXPECT_EQ(mesh->mesh()->hulls.size(), 1u);
}

// A trigger leaves the body's collider list but stays attached to it. The limb is kinematic
// meanwhile; when both switches are turned back it must fall from 3 and land on the ground, which
// shows that the collider is solid again.
TEST_F(RigidbodyTest, RagdollCollidersTurnToTriggersAndBack) {
  Ground();
  Rigidbody* limb = DynamicBox("Limb", glm::vec3(0, 3, 0));
  auto* box = limb->gameObject().GetComponent<BoxCollider>();
  limb->SetIsKinematic(true);
  box->SetIsTrigger(true);
  EXPECT_TRUE(limb->colliders().empty());
  EXPECT_EQ(box->attachedRigidbody(), limb) << "a trigger rides its body";
  limb->SetIsKinematic(false);
  box->SetIsTrigger(false);
  RunFor(1.5f);
  EXPECT_NEAR(limb->position().y, 0.5f, 0.05f);
}

TEST_F(RigidbodyTest, RemovingTheBodyLeavesItsCollidersStatic) {
  Rigidbody* body = DynamicBox("Box", glm::vec3(0, 0, 10));
  world.Destroy(body);
  // The destruction has taken effect once this frame has run. The collider stays behind without a
  // body, so the ray still hits it and reports no Rigidbody.
  engine.Step();
  EXPECT_EQ(physics.bodyCount(), 0u);
  EXPECT_EQ(physics.colliderCount(), 1u);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), hit, 100.0f));
  EXPECT_EQ(hit.rigidbody(), nullptr);
  world.Destroy(world.Find("Box"));
  engine.Step();
  EXPECT_EQ(physics.colliderCount(), 0u);
}

}  // namespace
}  // namespace gorvak::test
