/*
 * Checks the host behaviour that vehicle code builds on: how pushes on a body are held between
 * frames and fixed steps, how a bad mass is handled, and how the blending and look helpers treat
 * out-of-range factors, wrapped angles and tiny vectors. The physics tests share a fixture that
 * builds a fresh engine and drives it by hand through Frame(). Because a frame's fixed steps run
 * before its update, a push made in an update reaches the body in a later frame, so those tests
 * run one more frame before reading a velocity. The interpolation tests need no engine.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/core/Interpolation.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsClasses.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "startup/GameState.h"

namespace gorvak::test {
namespace {

// The rules every vehicle family relies on from the host.
class HostRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    engine_ = std::make_unique<Engine>(EngineSettings{});
    physics_ = &engine_->AddSystem(std::make_unique<PhysicsWorld>());
    RegisterPhysicsClasses();
  }
  void TearDown() override {
    // The engine goes before the clock and the layer table it ran with are reset; both are global
    // and would carry over into the next test. physics_ points into the engine and dangles from
    // here on.
    engine_.reset();
    Physics::ResetLayerCollisions();
    Time::Reset();
  }
  // One frame of the main loop's clock and physics, at any frame rate: the
  // fixed steps the frame owes, then its update.
  template <class Update>
  void Frame(float aSeconds, Update&& anUpdate) {
    Time::BeginFrame(aSeconds);
    // A short frame may owe no step at all; its time then stays with the clock until a later frame
    // completes one.
    while (Time::TakeFixedStep()) {
      Time::BeginFixedStep();
      physics_->FixedStep();
      Time::EndFixedStep();
    }
    anUpdate();
  }
  void Frame(float aSeconds) {
    Frame(aSeconds, [] {});
  }
  Rigidbody* FloatingBox(float aMass) {
    GameObject* box = engine_->world().CreateObject("Box");
    box->AddComponent<BoxCollider>();
    Rigidbody* body = box->AddComponent<Rigidbody>();
    body->SetMass(aMass);
    body->SetUseGravity(false);
    return body;
  }
  GameState gameState_;
  std::unique_ptr<Engine> engine_;
  PhysicsWorld* physics_ = nullptr;
};

TEST_F(HostRulesTest, AForceAddedEveryFrameActsForTheFramesTimeAtAnyFrameRate) {
  for (const int fps : {30, 60, 240}) {
    SCOPED_TRACE(fps);
    Rigidbody* body = FloatingBox(1.0f);
    const float frame = 1.0f / static_cast<float>(fps);
    // The sum is the same at each rate: 30 pushes of 100 N for 1/30 s, or 240 for 1/240 s, both
    // give 100 N s, which is 100 m/s on 1 kg.
    for (int i = 0; i < fps; ++i) Frame(frame, [body] { body->AddForce(glm::vec3(100.0f, 0.0f, 0.0f)); });
    // The last frame's push is held for the next fixed step.
    Frame(Time::fixedDeltaTime());
    EXPECT_NEAR(body->velocity().x, 100.0f, 1.0f);
    engine_->world().DestroyImmediate(&body->gameObject());
  }
}

TEST_F(HostRulesTest, ATorqueAddedFromAFrameIsHeldAndAVelocityWriteKeepsIt) {
  Rigidbody* body = FloatingBox(1.0f);
  Frame(1.0f / 60.0f, [body] {
    body->AddTorque(glm::vec3(0.0f, 10.0f, 0.0f));
    body->AddForce(glm::vec3(0.0f, 0.0f, 60.0f));
    body->SetVelocity(glm::vec3(0.0f));
  });
  // The pushes are still waiting here, since the first frame's steps ran before its update.
  // Zeroing the velocity must not drop them.
  Frame(0.02f);
  EXPECT_GT(body->angularVelocity().y, 0.0f);
  EXPECT_NEAR(body->velocity().z, 1.0f, 0.02f) << "60 N for a 60th of a second on 1 kg";
}

TEST_F(HostRulesTest, AMassOfZeroOrLessBecomesTheMinimumWithAWarning) {
  for (const float mass : {0.0f, -5.0f}) {
    // Capturing starts before the box is made, because SetMass inside FloatingBox gives the
    // warning.
    LogCapture log;
    Rigidbody* body = FloatingBox(mass);
    EXPECT_FLOAT_EQ(body->mass(), Rigidbody::kMinimumMass);
    EXPECT_TRUE(log.Contains("not above 0"));
  }
}

TEST(Interpolation, BlendsClampTheirFactorAndAnglesGoTheShortWay) {
  struct Row {
    float from, to, t, lerp, angle;
  };
  // From 350 to 10 the short way is +20 degrees, so a quarter gives 355 where the plain blend
  // gives 350 - 85 = 265. Halfway must read 0, not 360.
  const Row rows[] = {
      {0.0f, 10.0f, 0.5f, 5.0f, 5.0f},       {0.0f, 10.0f, 3.0f, 10.0f, 10.0f},
      {0.0f, 10.0f, -1.0f, 0.0f, 0.0f},      {350.0f, 10.0f, 0.5f, 180.0f, 0.0f},
      {10.0f, 350.0f, 0.5f, 180.0f, 0.0f},   {350.0f, 10.0f, 0.25f, 265.0f, 355.0f},
      {90.0f, 270.0f, 2.0f, 270.0f, 270.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.from) + " " + std::to_string(row.to) + " " + std::to_string(row.t));
    EXPECT_NEAR(Lerp(row.from, row.to, row.t), row.lerp, 1e-4f);
    EXPECT_NEAR(LerpAngle(row.from, row.to, row.t), row.angle, 1e-3f);
  }
  EXPECT_EQ(Lerp(glm::vec3(0.0f), glm::vec3(2.0f), 5.0f), glm::vec3(2.0f));
}

TEST(Interpolation, SlerpPastItsEndLandsOnTheGoal) {
  const glm::quat from(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::quat to = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
  const glm::quat landed = Slerp(from, to, 3.0f);
  // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
  EXPECT_NEAR(std::abs(glm::dot(landed, to)), 1.0f, 1e-5f);
  EXPECT_NEAR(std::abs(glm::dot(Slerp(from, to, -2.0f), from)), 1.0f, 1e-5f);
}

TEST(Interpolation, NearZeroVectorsNormaliseToZeroAndALookAlongOneKeepsTheRotation) {
  for (const glm::vec3 v : {glm::vec3(0.0f), glm::vec3(1e-9f, 0.0f, 0.0f)}) {
    EXPECT_EQ(NormalizeOrZero(v), glm::vec3(0.0f));
  }
  EXPECT_NEAR(glm::length(NormalizeOrZero(glm::vec3(0.0f, 3.0f, 4.0f)) - glm::vec3(0.0f, 0.6f, 0.8f)), 0.0f, 1e-6f);
  const glm::quat current = glm::angleAxis(glm::radians(40.0f), glm::vec3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(LookRotationOr(glm::vec3(0.0f), current), current);
  // Forward is +Z: the rotation that looks along +X must carry +Z onto it.
  const glm::quat ahead = LookRotationOr(glm::vec3(1.0f, 0.0f, 0.0f), current);
  EXPECT_NEAR(glm::length(ahead * glm::vec3(0.0f, 0.0f, 1.0f) - glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace gorvak::test
