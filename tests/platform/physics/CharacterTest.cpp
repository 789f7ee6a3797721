/*
 * Drives a CharacterMotor and its CharacterController over flat ground, steps, ramps, walls,
 * moving platforms and loose bodies, and checks where the figure ends up. A test builds its scene,
 * calls Hero for a figure with fixed settings, sets the motor's input fields and lets the engine
 * run; positions, velocities and contact flags are then compared with plain arithmetic on speed
 * and size. Input fields stay as set until a test changes them, so one input can carry over
 * several runs. Feet turns the object's position into the height of the capsule's bottom, which is
 * what the height checks compare with surfaces.
 */
#include "platform/TestLayers.h"
#include "PhysicsFixture.h"

#include <cmath>

#include "platform/core/Layers.h"

namespace gorvak::test {
namespace {

// Moves its object along a constant velocity in the fixed step.
class PlatformMover : public Behaviour {
 public:
  glm::vec3 velocity{0.0f};
  float spin = 0.0f;  // degrees per second about y
  void FixedUpdate() override {
    // Scaling by the step's time makes velocity a rate per second: (2, 0, 0) moves the object 2
    // along x in one second.
    transform().SetPosition(transform().position() + velocity * Time::deltaTime());
    if (spin != 0.0f) transform().Rotate(glm::vec3(0, spin * Time::deltaTime(), 0), true);
  }
};

class CharacterTest : public PhysicsTest {
 protected:
  // A figure set up the way every character is set up.
  CharacterMotor* Hero(const glm::vec3& position, float slopeLimit = 45.0f) {
    GameObject* hero = world.CreateObject("Gorvak");
    hero->SetLayer(TestLayers::kGorvak);
    hero->transform().SetPosition(position);
    controller = hero->AddComponent<CharacterController>();
    // Half the height is 0.925, so the capsule's bottom lies 1.01 - 0.925 = 0.085 above the
    // object's position. A figure standing at height 0 therefore has its position slightly below
    // 0, and one placed at 0 starts a little above the ground.
    controller->SetCenter(glm::vec3(0, 1.01f, 0));
    controller->SetSlopeLimit(slopeLimit);
    controller->SetRadius(0.25f);
    controller->SetHeight(1.85f);
    CharacterMotor* motor = hero->AddComponent<CharacterMotor>();
    // So large that the set speed is reached practically at once: even a step of a millisecond
    // could change the speed by 1000, far more than the 5 allowed. Tests can then expect distance
    // = 5 * time without a run-up.
    motor->movement.maxGroundAcceleration = 1000000.0f;
    motor->movement.maxAirAcceleration = 1000000.0f;
    motor->movement.maxForwardSpeed = 5.0f;
    motor->movement.maxSidewaysSpeed = 5.0f;
    motor->movement.maxBackwardsSpeed = 5.0f;
    // With this gravity a rise of 1.5 needs a take-off speed of sqrt(2 * 80 * 1.5), about 15.5,
    // and the whole flight lasts about 0.39 s. The fall limit of 40 is well above that speed and
    // does not shape the jump.
    motor->movement.gravity = 80.0f;
    motor->movement.maxFallSpeed = 40.0f;
    motor->jumping.baseHeight = 1.5f;
    motor->jumping.extraHeight = 0.0f;
    // Off so that the slope tests see the slope limit alone; the sliding test turns it on for
    // itself.
    motor->sliding.enabled = false;
    motor->useFixedUpdate = false;
    return motor;
  }

  // The character's feet: the bottom of its capsule.
  float Feet(const CharacterMotor* motor) const {
    // The 1.01 and 1.85 repeat the centre and height given in Hero and must change together with
    // them. The sum also takes the figure to be upright and unscaled.
    return motor->transform().position().y + 1.01f - 1.85f * 0.5f;
  }

  // A slab whose top face is a ramp rising along +x from (startX, 0).
  GameObject* Ramp(float degrees, float startX) {
    const float angle = glm::radians(degrees);
    const glm::vec3 normal(-std::sin(angle), std::cos(angle), 0.0f);
    const glm::vec3 along(std::cos(angle), std::sin(angle), 0.0f);
    GameObject* ramp = world.CreateObject("Ramp");
    ramp->transform().SetRotation(glm::angleAxis(angle, glm::vec3(0, 0, 1)));
    // Starts at the foot of the ramp, goes half the thickness (0.5) in below the face and half the
    // length (10) up along it, which gives the box's centre. For 30 degrees and startX 3 that is
    // (3 + 0.25 + 8.66, -0.433 + 5), about (11.91, 4.57). Both factors depend on the size set
    // below.
    ramp->transform().SetPosition(glm::vec3(startX, 0, 0) - normal * 0.5f + along * 10.0f);
    ramp->AddComponent<BoxCollider>()->SetSize(glm::vec3(20, 1, 10));
    return ramp;
  }

  // Set by Hero to the controller of the figure it made last and null before that, so a test may
  // read it only after calling Hero.
  CharacterController* controller = nullptr;
};

TEST_F(CharacterTest, StandsOnTheGround) {
  Ground();
  // The feet start 0.585 above the ground, so the figure has to fall and land first.
  CharacterMotor* motor = Hero(glm::vec3(0, 0.5f, 0));
  RunFor(1.0f);
  EXPECT_TRUE(motor->grounded);
  EXPECT_TRUE(controller->isGrounded());
  EXPECT_TRUE(controller->collisionFlags() & CollisionFlags::Below);
  EXPECT_NEAR(Feet(motor), 0.0f, 0.05f);
  const float y = motor->transform().position().y;
  RunFor(1.0f);
  EXPECT_NEAR(motor->transform().position().y, y, 1e-3f) << "it neither sinks nor bounces";
  EXPECT_NEAR(motor->velocity().y, 0.0f, 0.5f);
}

TEST_F(CharacterTest, MoveDirectionIsHorizontalAndClampedToTheSetSpeed) {
  Ground();
  CharacterMotor* motor = Hero(glm::vec3(0, 0, 0));
  RunFor(0.3f);
  // The player input passes (horAxis, 1, verAxis) turned by the heading:
  // the 1 upward must not lift the hero or slow him.
  motor->inputMoveDirection = glm::vec3(1, 1, 1);
  RunFor(1.0f);
  const glm::vec3 v = motor->velocity();
  // Only the horizontal part (1, 1) counts, and it is cut to length 1 before the speed applies, so
  // x and z each get 5 / sqrt(2), about 3.54. Had the upward 1 shared in the length, the
  // horizontal speed would be about 4.08.
  EXPECT_NEAR(glm::length(glm::vec3(v.x, 0, v.z)), 5.0f, 0.05f);
  EXPECT_NEAR(v.x, v.z, 0.05f);
  EXPECT_TRUE(motor->grounded);
  EXPECT_NEAR(Feet(motor), 0.0f, 0.05f);
  EXPECT_NEAR(motor->transform().position().x, 5.0f / std::sqrt(2.0f), 0.3f);
}

TEST_F(CharacterTest, ClimbsAStepButNotAWall) {
  Ground();
  // Covers x from 2 to 10 with its top at 0.2. One second at speed 5 takes the figure to about x =
  // 5, well past the edge.
  StaticBox("Step", glm::vec3(6, 0.1f, 0), glm::vec3(8, 0.2f, 8));
  CharacterMotor* motor = Hero(glm::vec3(0, 0, 0));
  RunFor(0.3f);
  motor->inputMoveDirection = glm::vec3(1, 0, 0);
  RunFor(1.0f);
  EXPECT_GT(motor->transform().position().x, 3.0f);
  EXPECT_NEAR(Feet(motor), 0.2f, 0.05f) << "it stands on the step";
  EXPECT_TRUE(motor->grounded);

  // The wall's near face is at x = 8.5. The walking input is still set, so the figure goes on from
  // about x = 5 and spends the rest of the two seconds pressing against it.
  StaticBox("Wall", glm::vec3(9, 1.0f, 0), glm::vec3(1, 2, 8));
  RunFor(2.0f);
  // The capsule's radius of 0.25 keeps its centre that far from the face; 0.24 leaves a centimetre
  // of slack.
  EXPECT_LT(motor->transform().position().x, 8.5f - 0.24f);
  EXPECT_GT(motor->transform().position().x, 8.0f);
  EXPECT_NEAR(Feet(motor), 0.2f, 0.05f) << motor->transform().position().x;
  EXPECT_TRUE(controller->collisionFlags() & CollisionFlags::Sides);
}

TEST_F(CharacterTest, StopsAtASlopeAboveItsLimitAndWalksUpOneBelow) {
  Ground();
  Ramp(60.0f, 3.0f);
  CharacterMotor* motor = Hero(glm::vec3(0, 0, 0), 45.0f);
  RunFor(0.3f);
  motor->inputMoveDirection = glm::vec3(1, 0, 0);
  RunFor(2.0f);
  EXPECT_LT(Feet(motor), 0.35f) << "too steep: no higher than a step";
  EXPECT_LT(motor->transform().position().x, 3.2f);

  // The step after Destroy lets the steep ramp go before the gentle one takes its place and name.
  // The input is kept, so the figure walks again as soon as it is put back at the start.
  world.Destroy(world.Find("Ramp"));
  engine.Step();
  Ramp(30.0f, 3.0f);
  motor->transform().SetPosition(glm::vec3(0, 0, 0));
  RunFor(2.0f);
  // A height of 1.5 on 30 degrees lies 3 up the slope, near x = 5.6, so the figure must have
  // walked well onto the ramp.
  EXPECT_GT(Feet(motor), 1.5f) << "a 30 degree slope is climbed";
}

TEST_F(CharacterTest, JumpsAboutItsJumpHeight) {
  Ground();
  CharacterMotor* motor = Hero(glm::vec3(0, 0, 0));
  RunFor(0.5f);
  ASSERT_TRUE(motor->grounded);
  const float start = Feet(motor);
  motor->inputJump = true;
  float apex = start;
  bool left = false;
  for (int i = 0; i < 90; ++i) {
    engine.Step();
    // The jump input lasts one step only, so the figure cannot take off again when it lands and
    // the final grounded check holds.
    motor->inputJump = false;
    apex = std::max(apex, Feet(motor));
    // Remembers that the figure was off the ground at some step, since the check after the loop
    // sees only the landing.
    left = left || !motor->grounded;
  }
  EXPECT_TRUE(left);
  EXPECT_NEAR(apex - start, 1.5f, 0.2f);
  EXPECT_TRUE(motor->grounded) << "it lands again";
  EXPECT_FALSE(motor->IsJumping());
}

TEST_F(CharacterTest, NoJumpWhenJumpingIsOff) {
  Ground();
  CharacterMotor* motor = Hero(glm::vec3(0, 0, 0));
  motor->jumping.enabled = false;
  RunFor(0.5f);
  motor->inputJump = true;
  RunFor(0.5f);
  EXPECT_NEAR(Feet(motor), 0.0f, 0.05f);
}

TEST_F(CharacterTest, MotorCanStepInTheFixedStep) {
  Ground();
  CharacterMotor* motor = Hero(glm::vec3(0, 1, 0));
  motor->useFixedUpdate = true;
  RunFor(1.0f);
  EXPECT_TRUE(motor->grounded);
  EXPECT_NEAR(Feet(motor), 0.0f, 0.05f);
  motor->inputMoveDirection = glm::vec3(0, 1, -1);
  RunFor(1.0f);
  EXPECT_NEAR(motor->velocity().z, -5.0f, 0.05f);
  EXPECT_NEAR(motor->transform().position().z, -5.0f, 0.3f);
}

TEST_F(CharacterTest, SlidesDownASlopeTooSteepToStandOn) {
  Ground();
  Ramp(60.0f, 3.0f);
  // The ramp's surface at x = 4.5 is 1.5 * tan(60°), about 2.6 high, and the feet start at about
  // 3.29, so the figure drops onto the slope from just above it.
  CharacterMotor* motor = Hero(glm::vec3(4.5f, 3.2f, 0), 45.0f);
  motor->sliding.enabled = true;
  RunFor(2.0f);
  EXPECT_LT(motor->transform().position().x, 3.5f) << "it came down the slope";
  EXPECT_LT(Feet(motor), 0.5f);
}

TEST_F(CharacterTest, RidesAMovingPlatform) {
  GameObject* platform = StaticBox("Platform", glm::vec3(0, -0.25f, 0), glm::vec3(6, 0.5f, 6));
  Rigidbody* body = platform->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  auto* mover = platform->AddComponent<PlatformMover>();
  CharacterMotor* motor = Hero(glm::vec3(0, 0.1f, 0));
  RunFor(0.5f);
  ASSERT_TRUE(motor->grounded);
  const float startX = motor->transform().position().x;
  mover->velocity = glm::vec3(2, 0, 0);
  RunFor(1.0f);
  // The platform started at x = 0, so its position is also the distance it has moved, about 2.
  const float platformMoved = platform->transform().position().x;
  EXPECT_GT(platformMoved, 1.8f);
  EXPECT_NEAR(motor->transform().position().x - startX, platformMoved, 0.1f);
  EXPECT_TRUE(motor->grounded);
  EXPECT_NEAR(Feet(motor), 0.0f, 0.08f);

  // Up as well.
  mover->velocity = glm::vec3(0, 1, 0);
  RunFor(1.0f);
  EXPECT_NEAR(Feet(motor), platform->transform().position().y + 0.25f, 0.1f);
}

TEST_F(CharacterTest, LeavingAMovingPlatformKeepsItsVelocity) {
  struct Case {
    const char* name;
    bool jump;
    glm::vec3 start;
    glm::vec3 walk;
  };
  const Case cases[] = {
      {"jumps", true, glm::vec3(0, 0.1f, 0), glm::vec3(0.0f)},
      {"walks off the edge", false, glm::vec3(0, 0.1f, -2.6f), glm::vec3(0, 0, -1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* platform = StaticBox("Platform", glm::vec3(0, -0.25f, 0), glm::vec3(6, 0.5f, 6));
    platform->AddComponent<Rigidbody>()->SetIsKinematic(true);
    platform->AddComponent<PlatformMover>()->velocity = glm::vec3(4, 0, 0);
    CharacterMotor* motor = Hero(c.start);
    RunFor(0.5f);
    ASSERT_TRUE(motor->grounded);
    // Both starting points are taken after the figure has settled, so whatever it lagged behind
    // while dropping onto the platform does not count.
    const float heroX = motor->transform().position().x;
    const float platformX = platform->transform().position().x;
    motor->inputJump = c.jump;
    motor->inputMoveDirection = c.walk;
    for (int i = 0; i < 60 && motor->grounded; ++i) engine.Step();
    motor->inputJump = false;
    ASSERT_FALSE(motor->grounded);
    // Well inside the 0.39 s of a jump, so the figure is still in the air. The platform moves 4 *
    // 0.15 = 0.6 meanwhile, twice the tolerance, so a figure that lost the platform's speed would
    // fail the distance check.
    RunFor(0.15f);
    ASSERT_FALSE(motor->grounded) << "still in the air";
    EXPECT_NEAR(motor->velocity().x, 4.0f, 0.3f);
    EXPECT_NEAR(motor->transform().position().x - heroX, platform->transform().position().x - platformX, 0.3f)
        << "it kept up with the platform";
    world.DestroyImmediate(&motor->gameObject());
    world.DestroyImmediate(platform);
  }
}

TEST_F(CharacterTest, WalkingIntoABodyPushesItIfItIsLightEnough) {
  struct Case {
    const char* name;
    float mass;
    bool moves;
  };
  const Case cases[] = {{"a crate", 20.0f, true}, {"a parked truck", 2000.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* ground = Ground();
    Rigidbody* box = DynamicBox("Box", glm::vec3(2, 0.5f, 0), glm::vec3(1.0f), c.mass);
    CharacterMotor* motor = Hero(glm::vec3(0, 0, 0));
    RunFor(0.3f);
    motor->inputMoveDirection = glm::vec3(1, 0, 0);
    RunFor(1.0f);
    // The box's near face is at x = 1.5, so the figure touches it at about x = 1.25 after a
    // quarter of a second and has the remaining time to push.
    const float moved = box->position().x - 2.0f;
    if (c.moves) {
      EXPECT_GT(moved, 1.5f);
      EXPECT_LT(box->velocity().x, 5.0f + 0.1f) << "never faster than the walk";
      EXPECT_GT(motor->transform().position().x, 3.0f) << "the figure walked on behind it";
    } else {
      EXPECT_LT(moved, 0.05f);
      EXPECT_LT(motor->transform().position().x, 1.5f - 0.2f) << "it stopped at the truck";
    }
    world.DestroyImmediate(&motor->gameObject());
    world.DestroyImmediate(&box->gameObject());
    world.DestroyImmediate(ground);
  }
}

TEST_F(CharacterTest, ControllerMoveSlidesAlongWalls) {
  Ground();
  StaticBox("Wall", glm::vec3(2, 1, 0), glm::vec3(1, 2, 20));
  CharacterMotor* motor = Hero(glm::vec3(0, 0, 0));
  // The motor would add its own movement; with it off, the position changes only through the Move
  // calls below.
  motor->SetEnabled(false);
  engine.Step();
  // The moves add up to (4, -1, 2). The wall's face at x = 1.5 stops the x part near 1.25 while z
  // can still reach about 2. The small downward part presses the figure to the ground on each
  // call, so isGrounded has something to report after the last one.
  for (int i = 0; i < 20; ++i) controller->Move(glm::vec3(0.2f, -0.05f, 0.1f));
  const glm::vec3 p = motor->transform().position();
  EXPECT_LT(p.x, 1.5f - 0.24f);
  EXPECT_GT(p.z, 1.5f) << "it slid along the wall";
  EXPECT_TRUE(controller->isGrounded());
}

TEST_F(CharacterTest, RaysHitTheCapsuleFromOutsideOnly) {
  CharacterMotor* motor = Hero(glm::vec3(0, 0, 0));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0, 1, -10), glm::vec3(0, 0, 1), hit, 100.0f, Layers::Bit(TestLayers::kGorvak)));
  EXPECT_EQ(hit.gameObject(), &motor->gameObject());
  // The ray starts at z = -10 and meets the capsule's side at z = -0.25. No step has run since
  // Hero, so the capsule must be open to queries as soon as it is made.
  EXPECT_NEAR(hit.distance, 9.75f, 0.02f);
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0, 1, 0), glm::vec3(0, 0, 1), hit, 100.0f, Layers::Bit(TestLayers::kGorvak)));
}

TEST_F(CharacterTest, MotorAndControllerCopySettingsOnly) {
  CharacterMotor* motor = Hero(glm::vec3(0, 0, 0));
  motor->movement.velocity = glm::vec3(3, 0, 0);
  GameObject* copy = world.Instantiate(motor->gameObject());
  auto* copiedMotor = copy->GetComponent<CharacterMotor>();
  auto* copiedController = copy->GetComponent<CharacterController>();
  ASSERT_NE(copiedMotor, nullptr);
  ASSERT_NE(copiedController, nullptr);
  EXPECT_FLOAT_EQ(copiedMotor->movement.gravity, 80.0f);
  // The velocity is state of the running motor, not a setting, so the copy starts at rest although
  // the original was given 3 along x.
  EXPECT_EQ(copiedMotor->movement.velocity, glm::vec3(0.0f));
  EXPECT_FLOAT_EQ(copiedController->radius(), 0.25f);
  EXPECT_TRUE(copiedController->inPhysicsWorld());
  EXPECT_NE(copiedController, controller);
}

}  // namespace
}  // namespace gorvak::test
