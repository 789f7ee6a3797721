/*
 * Checks which collision and trigger entries objects receive, how often, and what the entries
 * contain. A ContactRecorder on an object collects its callbacks in two lists, collisions and
 * triggers; a test attaches it before the run, lets boxes fall or moves objects step by step, and
 * then counts the entries. The later tests change layers and the table of layer pairs that pass
 * through each other, and put that table back when they are done.
 */
#include "platform/TestLayers.h"
#include "PhysicsFixture.h"

#include <cmath>

#include "platform/core/Layers.h"
#include "platform/core/Log.h"

namespace gorvak::test {
namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, CollisionReportsRelativeVelocityNormalAndTheOtherCollider) {
  GameObject* ground = Ground();
  auto* groundRecorder = ground->AddComponent<ContactRecorder>();
  Rigidbody* ball = DynamicBox("Ball", glm::vec3(0, 5.5f, 0));
  auto* ballRecorder = ball->gameObject().AddComponent<ContactRecorder>();
  RunFor(2.0f);

  ASSERT_EQ(ballRecorder->collisions.size(), 1u) << "one entry per new contact, none while it rests";
  ASSERT_EQ(groundRecorder->collisions.size(), 1u);
  const Collision& hit = ballRecorder->collisions[0];
  // The box is 1 high, so its bottom falls from 5 to 0 and lands at sqrt(2 * 9.81 * 5), about 9.9.
  const float impact = std::sqrt(2.0f * 9.81f * 5.0f);
  EXPECT_NEAR(hit.relativeVelocity.y, impact, 0.5f) << "the ground comes up at the ball";
  EXPECT_NEAR(glm::length(hit.relativeVelocity), impact, 0.5f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 0.05f) << "from the ground towards the ball";
  EXPECT_EQ(hit.collider, ground->GetComponent<Collider>());
  EXPECT_EQ(hit.gameObject, ground);
  // The ground is a collider without a body, so there is none to report; in the other direction
  // the ground's entry names the ball's body.
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.point.y, 0.0f, 0.1f);

  const Collision& seenByGround = groundRecorder->collisions[0];
  // The same contact seen from the other side: relative velocity and normal change sign, because
  // each entry is told from its receiver's point of view.
  EXPECT_NEAR(seenByGround.relativeVelocity.y, -impact, 0.5f);
  EXPECT_NEAR(seenByGround.normal.y, -1.0f, 0.05f);
  EXPECT_EQ(seenByGround.rigidbody, ball);
  EXPECT_EQ(seenByGround.gameObject, &ball->gameObject());
}

TEST_F(ContactTest, BouncingAgainIsANewContact) {
  Ground();
  Rigidbody* ball = DynamicBox("Ball", glm::vec3(0, 3, 0));
  PhysicMaterial bouncy;
  bouncy.bounciness = 0.9f;
  // Taking the larger of the two values keeps the ground's own bounciness from damping the
  // rebound. At 0.9 a fall of 2.5 comes back up to about 0.81 of that, so the second touch is due
  // about 2 s in, inside the 3 s run.
  bouncy.bounceCombine = PhysicMaterial::Combine::Maximum;
  ball->gameObject().GetComponent<BoxCollider>()->SetMaterial(bouncy);
  // Keeps the box level, so that it lands flat and the bounce does not go into tumbling.
  ball->SetFreezeRotation(true);
  auto* recorder = ball->gameObject().AddComponent<ContactRecorder>();
  RunFor(3.0f);
  EXPECT_GE(recorder->collisions.size(), 2u) << "a bouncing ball touches down more than once";
}

TEST_F(ContactTest, TriggerReportsOneEntryPerEnteringCollider) {
  GameObject* volume = StaticBox("Volume", glm::vec3(0, 5, 0), glm::vec3(6, 2, 6), TestLayers::kTriggers);
  volume->GetComponent<BoxCollider>()->SetIsTrigger(true);
  auto* volumeRecorder = volume->AddComponent<ContactRecorder>();

  // A falling body with two colliders: its root box and a child's box.
  Rigidbody* body = DynamicBox("Falling", glm::vec3(0, 9, 0));
  // The part has a collider but no body of its own, so it belongs to the falling body. It is set
  // 1.5 to the side, clear of the root's box yet still over the volume.
  GameObject* part = world.CreateObject("Part", &body->gameObject());
  part->transform().SetLocalPosition(glm::vec3(1.5f, 0, 0));
  part->AddComponent<BoxCollider>();
  ASSERT_EQ(body->colliders().size(), 2u);
  auto* bodyRecorder = body->gameObject().AddComponent<ContactRecorder>();

  // The volume reaches from y = 4 to 6. The box's bottom falls the 2.5 to its top in about 0.71 s,
  // and after one second the centre has dropped about 4.9, to about 4.1.
  RunFor(1.0f);
  ASSERT_LT(body->position().y, 5.0f) << "it fell into the volume";
  EXPECT_EQ(volumeRecorder->triggers.size(), 2u) << "one entry per entering collider";
  EXPECT_TRUE(volumeRecorder->collisions.empty()) << "a trigger pushes nothing";
  // The body's recorder gets one entry for each of its two colliders, both naming the same volume.
  ASSERT_EQ(bodyRecorder->triggers.size(), 2u);
  EXPECT_EQ(bodyRecorder->triggers[0], volume->GetComponent<Collider>());

  RunFor(0.5f);
  EXPECT_EQ(volumeRecorder->triggers.size(), 2u) << "falling on through it enters nothing new";
}

TEST_F(ContactTest, TriggerNoticesTheCharacterControllerAndKinematicBodies) {
  GameObject* volume = StaticBox("Volume", glm::vec3(5, 1, 0), glm::vec3(2, 2, 2), TestLayers::kTriggers);
  volume->GetComponent<BoxCollider>()->SetIsTrigger(true);
  auto* recorder = volume->AddComponent<ContactRecorder>();

  GameObject* hero = world.CreateObject("Gorvak");
  hero->SetLayer(TestLayers::kGorvak);
  auto* controller = hero->AddComponent<CharacterController>();
  controller->SetCenter(glm::vec3(0, 1, 0));
  controller->SetRadius(0.25f);
  controller->SetHeight(1.85f);
  // Ten moves of 0.5 bring the figure from x = 0 to 5, the middle of the volume. It touches the
  // near side at x = 4 on the way and stays inside for several steps, which must still give a
  // single entry.
  for (int i = 0; i < 10; ++i) {
    controller->Move(glm::vec3(0.5f, 0, 0));
    engine.Step();
  }
  ASSERT_EQ(recorder->triggers.size(), 1u);
  EXPECT_EQ(recorder->triggers[0], controller);

  Rigidbody* mover = DynamicBox("Mover", glm::vec3(5, 1, -5));
  mover->SetIsKinematic(true);
  for (int i = 0; i < 10; ++i) {
    // Moved through its transform, as a kinematic body is not carried by forces. It goes from z =
    // -5 to 0 into the volume; the figure still standing there adds no second entry, so the total
    // is 2.
    mover->transform().SetPosition(mover->transform().position() + glm::vec3(0, 0, 0.5f));
    engine.Step();
  }
  EXPECT_EQ(recorder->triggers.size(), 2u);
}

TEST_F(ContactTest, DeactivatingTheTriggerInItsCallbackStopsFurtherEntries) {
  class OnceTrigger : public Behaviour {
   public:
    int entries = 0;
    void OnTriggerEnter(Collider&) override {
      ++entries;
      // Switches the volume off from inside its own callback, while entries of the same step may
      // still be waiting to be delivered.
      gameObject().SetActive(false);
    }
  };
  GameObject* volume = StaticBox("BossTrigger", glm::vec3(0, 5, 0), glm::vec3(6, 2, 6), TestLayers::kTriggers);
  volume->GetComponent<BoxCollider>()->SetIsTrigger(true);
  auto* trigger = volume->AddComponent<OnceTrigger>();
  // Both boxes start at the same height, so they reach the volume together and the second entry is
  // due just as the first switches the trigger off.
  DynamicBox("A", glm::vec3(0, 9, 0));
  DynamicBox("B", glm::vec3(2, 9, 0));
  RunFor(1.0f);
  EXPECT_EQ(trigger->entries, 1);
}

TEST_F(ContactTest, LayerCollisionTableLetsLayersPassThrough) {
  StaticBox("Floor", glm::vec3(0, -0.5f, 0), glm::vec3(20, 1, 20), TestLayers::kBuildings);
  Rigidbody* ghost = DynamicBox("Ghost", glm::vec3(0, 2, 0));
  ghost->gameObject().SetLayer(TestLayers::kProjectiles);
  Rigidbody* solid = DynamicBox("Solid", glm::vec3(3, 2, 0));
  Physics::IgnoreLayerCollision(TestLayers::kProjectiles, TestLayers::kBuildings);
  // Asked with the layers in the opposite order to the call above: a pair is ignored both ways
  // round.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(TestLayers::kBuildings, TestLayers::kProjectiles));
  RunFor(1.5f);
  EXPECT_LT(ghost->position().y, -1.0f) << "it fell through the floor";
  EXPECT_NEAR(solid->position().y, 0.5f, 0.05f);
  Physics::ResetLayerCollisions();
}

TEST_F(ContactTest, ALayerChangedAtRunTimeFollowsTheTableFromTheNextStep) {
  struct Case {
    const char* name;
    int floorLayer;
    int boxLayer;
    float boxHeight;  // of its centre; the box is 1 high and the floor's top is at 0
    bool boxTurnsInsteadOfFloor;
    int newLayer;
    bool fallsThrough;
  };
  const Case cases[] = {
      {"the box resting on the floor turns ghost", TestLayers::kBuildings, TestLayers::kDefault, 0.5f, true,
       TestLayers::kProjectiles, true},
      {"the floor under the box turns ghost", TestLayers::kDefault, TestLayers::kProjectiles, 0.5f, false,
       TestLayers::kBuildings, true},
      {"the ghost box sunk in the floor turns solid", TestLayers::kBuildings, TestLayers::kProjectiles, 0.3f, true,
       TestLayers::kDefault, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The pair is ignored from the start of each case, so what changes later is only which layers
    // the two objects are on.
    Physics::IgnoreLayerCollision(TestLayers::kProjectiles, TestLayers::kBuildings);
    GameObject* floor = StaticBox("Floor", glm::vec3(0, -0.5f, 0), glm::vec3(20, 1, 20), c.floorLayer);
    Rigidbody* box = DynamicBox("Box", glm::vec3(0, c.boxHeight, 0));
    box->gameObject().SetLayer(c.boxLayer);
    // In the third case the box starts on an ignored layer with its centre at 0.3, sunk 0.2 into
    // the floor. With gravity it would fall through before its layer changes.
    box->SetUseGravity(c.fallsThrough);  // the sunk one stays where it was put
    RunFor(3.0f);  // long enough to fall asleep
    ASSERT_NEAR(box->position().y, c.boxHeight, 0.05f) << "nothing moved before the change";

    (c.boxTurnsInsteadOfFloor ? box->gameObject() : *floor).SetLayer(c.newLayer);
    // The box may be asleep by now, so the layer change has to wake it as well as change what it
    // collides with. A free fall of one second covers about 4.9, far past the -1 asked for; the
    // sunk box should rise from 0.3 towards 0.5.
    RunFor(1.0f);
    if (c.fallsThrough) EXPECT_LT(box->position().y, -1.0f) << "it fell through the floor";
    else EXPECT_GT(box->position().y, 0.4f) << "the floor pushed it out";
    world.DestroyImmediate(floor);
    world.DestroyImmediate(&box->gameObject());
    Physics::ResetLayerCollisions();
  }
}

TEST_F(ContactTest, ACallbackThatThrowsIsLoggedAndTheOthersStillRun) {
  class Thrower : public Behaviour {
   public:
    void OnCollisionEnter(const Collision&) override { throw std::runtime_error("boom"); }
  };
  LogCapture log;
  Ground();
  Rigidbody* box = DynamicBox("Box", glm::vec3(0, 1, 0));
  // Thrower and recorder sit on the same object and are both due a callback for the same landing,
  // so the exception must end neither the other's turn nor the run.
  box->gameObject().AddComponent<Thrower>();
  auto* recorder = box->gameObject().AddComponent<ContactRecorder>();
  RunFor(1.0f);
  EXPECT_EQ(recorder->collisions.size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

}  // namespace
}  // namespace gorvak::test
