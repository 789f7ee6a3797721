/*
 * Plays particle systems for a counted number of frames and checks how many particles live, where
 * they are and how fast they go. The fixture adds a renderer to its engine, and stepping that
 * engine moves time on; Emit, Play, Stop and the copying of a template act at once, so their
 * results are read without a step. The times in the tests are chosen to fall clearly before or
 * after a birth, a death or the end of a cycle.
 */
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderClasses.h"
#include "platform/render/Renderer.h"

namespace gorvak {
namespace {

// Headless: particles are simulated by the renderer's frame end even
// without a screen, in frames of exactly 1/60 s.
class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The classes are registered before any test adds a component of them to an object.
    RegisterRenderClasses();
    engine_.AddSystem(std::make_unique<Renderer>(engine_.window()));
  }

  ParticleSystem* MakeSystem(float rate, float lifetime) {
    GameObject* object = engine_.world().CreateObject("Smoke");
    auto* system = object->AddComponent<ParticleSystem>();
    system->rateOverTime = rate;
    // The lowest and highest lifetime are equal, so each particle's death can be foretold.
    system->startLifetime = {lifetime, lifetime};
    return system;
  }
  void RunSeconds(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.45 s is 27 frames, even if the float product comes
    // out just below 27.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) engine_.Step();
  }

  Engine engine_{EngineSettings{}};
};

struct RateCase {
  float rate;
  float lifetime;
  float seconds;
  int expected;  // rate times the shorter of lifetime and time played
};

class ParticleCountTest : public ParticleSystemTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(ParticleCountTest, CountFollowsRateAndLifetime) {
  const RateCase c = GetParam();
  ParticleSystem* system = MakeSystem(c.rate, c.lifetime);
  RunSeconds(c.seconds);
  // One particle either way is allowed, since a birth or a death may fall on either side of the
  // last frame.
  EXPECT_NEAR(system->particleCount(), c.expected, 1);
}

INSTANTIATE_TEST_SUITE_P(Rates, ParticleCountTest,
                         ::testing::Values(RateCase{10, 1.0f, 0.5f, 5}, RateCase{10, 1.0f, 3.0f, 10},
                                           RateCase{60, 0.5f, 2.0f, 30}, RateCase{100, 0.25f, 1.0f, 25},
                                           RateCase{0, 1.0f, 1.0f, 0}));

TEST_F(ParticleSystemTest, ANonLoopingSystemStopsAfterItsDurationAndDiesWhenItsParticlesDo) {
  ParticleSystem* system = MakeSystem(20, 0.5f);
  system->looping = false;
  system->duration = 1.0f;
  RunSeconds(0.9f);
  EXPECT_TRUE(system->isPlaying());
  // Now at 1.1 s, past the duration of 1 s. The last particles were born near 1.0 s and live until
  // about 1.5 s, so all are gone at 1.7 s.
  RunSeconds(0.2f);
  EXPECT_FALSE(system->isPlaying());
  EXPECT_TRUE(system->IsAlive()) << "particles still in flight";
  EXPECT_GT(system->particleCount(), 0);
  RunSeconds(0.6f);
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimesInEveryCycle) {
  ParticleSystem* system = MakeSystem(0, 0.3f);
  system->bursts = {{0.0f, 25}, {0.5f, 10}};
  system->duration = 1.0f;
  EXPECT_EQ(system->particleCount(), 0) << "bursts were set after the system started";
  // The system was already playing when the bursts were set, so the one at time 0 was missed.
  // Stopping and playing again begins a new cycle, and Play fires that burst without waiting for a
  // frame.
  system->Stop();
  system->Play();
  EXPECT_EQ(system->particleCount(), 25);
  RunSeconds(0.4f);
  EXPECT_EQ(system->particleCount(), 0);
  // At 0.6 s of the cycle the burst of 0.5 s is in flight; it dies at 0.8 s. After the next run
  // the time is 1.05 s, just after the second cycle's first burst.
  RunSeconds(0.2f);
  EXPECT_EQ(system->particleCount(), 10);
  RunSeconds(0.45f);
  EXPECT_EQ(system->particleCount(), 25) << "the next cycle starts with its burst";
}

TEST_F(ParticleSystemTest, EmitAddsAtOnceUpToTheLimitEvenWhenStopped) {
  ParticleSystem* system = MakeSystem(0, 1.0f);
  system->Stop();
  system->maxParticles = 5;
  system->Emit(3);
  EXPECT_EQ(system->particleCount(), 3);
  // Of these ten only two fit: 3 + 2 reaches the limit of 5, and the rest are dropped.
  system->Emit(10);
  EXPECT_EQ(system->particleCount(), 5);
  EXPECT_TRUE(system->IsAlive());
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutAndClearRemovesThem) {
  ParticleSystem* system = MakeSystem(30, 1.0f);
  RunSeconds(0.5f);
  const int before = system->particleCount();
  system->Stop();
  // Much shorter than the lifetime of 1 s, so most of the particles must still be there after a
  // plain stop.
  RunSeconds(0.1f);
  EXPECT_LE(system->particleCount(), before);
  EXPECT_GT(system->particleCount(), 0);
  // With true the living particles go as well, at once.
  system->Stop(true);
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, EmissionOffStopsNewParticlesWhileThePlayGoesOn) {
  ParticleSystem* system = MakeSystem(30, 0.5f);
  RunSeconds(0.5f);
  system->emissionEnabled = false;
  // Longer than the lifetime of 0.5 s, so every particle born before the switch has died. The
  // system still counts as alive because it is playing.
  RunSeconds(0.6f);
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_TRUE(system->IsAlive());
  system->emissionEnabled = true;
  RunSeconds(0.2f);
  // 30 a second for 0.2 s makes 6, so the pause in emission is not made up for afterwards.
  EXPECT_NEAR(system->particleCount(), 6, 1);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDownAndAPausedGameFreezesThem) {
  ParticleSystem* system = MakeSystem(0, 5.0f);
  system->simulationSpace = ParticleSpace::World;
  system->startSpeed = {0.0f, 0.0f};
  system->shape = ParticleShape::Point;
  system->gravityModifier = 1.0f;
  system->Emit(1);
  RunSeconds(1.0f);
  const float fallen = system->particles().front().position.y;
  // Falling from rest for 1 s gives 0.5 * 9.81 = 4.9 m; the tolerance leaves room for the error of
  // moving in steps of 1/60 s.
  EXPECT_NEAR(fallen, -0.5f * 9.81f, 0.2f);
  Time::SetTimeScale(0.0f);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(system->particles().front().position.y, fallen);
  // The time scale is static and would stay at zero for later tests. The checks above do not leave
  // the test on failure, so this line is still reached.
  Time::SetTimeScale(1.0f);
}

TEST_F(ParticleSystemTest, ACopyOfATemplateStartsFreshAndPlays) {
  auto tree = GameObject::CreateDetached("Explosion_Prefab");
  auto* original = tree->AddComponent<ParticleSystem>();
  original->rateOverTime = 0.0f;
  original->bursts = {{0.0f, 12}};
  original->startLifetime = {2.0f, 2.0f};
  GameObject* copy = engine_.world().Instantiate(*tree);
  auto* system = copy->GetComponent<ParticleSystem>();
  ASSERT_NE(system, original);
  // The copy enters the world and plays from time 0, firing its burst with no frame stepped. The
  // detached original has not played.
  EXPECT_EQ(system->particleCount(), 12);
  EXPECT_EQ(original->particleCount(), 0);
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAMovingEmitter) {
  ParticleSystem* local = MakeSystem(0, 5.0f);
  ParticleSystem* world = MakeSystem(0, 5.0f);
  world->simulationSpace = ParticleSpace::World;
  for (ParticleSystem* system : {local, world}) {
    system->startSpeed = {0.0f, 0.0f};
    system->shape = ParticleShape::Point;
    // Emitted at the origin before the object moves, so only the space the particle is kept in can
    // make a difference.
    system->Emit(1);
    system->transform().SetPosition({10, 0, 0});
  }
  EXPECT_NEAR(local->WorldPosition(local->particles()[0]).x, 10.0f, 1e-4f) << "local: moves with it";
  EXPECT_NEAR(world->WorldPosition(world->particles()[0]).x, 0.0f, 1e-4f) << "world: stays";
}

TEST_F(ParticleSystemTest, EveryShapeSendsParticlesAtTheStartSpeed) {
  for (const ParticleShape shape : {ParticleShape::Point, ParticleShape::Sphere, ParticleShape::Hemisphere,
                                    ParticleShape::Cone, ParticleShape::Box, ParticleShape::Circle}) {
    ParticleSystem* system = MakeSystem(0, 1.0f);
    system->shape = shape;
    system->startSpeed = {3.0f, 3.0f};
    system->Emit(20);
    for (const Particle& p : system->particles()) EXPECT_NEAR(glm::length(p.velocity), 3.0f, 1e-3f);
  }
}

}  // namespace
}  // namespace gorvak
