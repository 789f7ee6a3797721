// A prop that runs out of health: it becomes thrown, charred debris under
// "Debris", sets off its explosion and a small blast, drops its pickups,
// starts its spawners, is booked once and goes after its lifetime.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "DestructiblesFixture.h"
#include "platform/physics/Rigidbody.h"
#include "resources/Loader.h"

namespace gorvak::test {
namespace {

const DestructibleRequest kMiscKept{"Dynamic", "None", "Destructible", false};

class PropKill : public DestructiblesFixture {
 protected:
  // A lamp of the shipped entry (health 60, score 20, lifetime 6) standing on the ground.
  Destructible* Lamp(const std::string& aName = "Lamp_0_0_0", const glm::vec3& anAt = glm::vec3(0.0f, 3.0f, 0.0f)) {
    // Ground and branch are made on the first call and reused, so a test can stand several props
    // in the same street.
    if (!ground_) ground_ = Ground();
    if (!branch_) branch_ = world().CreateObject("Street");
    // The default height of 3 m is half of the 6 m box, which puts the lamp's foot on the ground.
    // The numbers at the end of the name do not count: Lamp_0_0_0 and Lamp_0_0_1 are both booked
    // as "Lamp".
    GameObject* lamp = Prop(aName, anAt, branch_, glm::vec3(0.25f, 6.0f, 0.25f));
    // Physics has to know where the new collider stands before the prop is registered and shot at.
    Physics::SyncTransforms();
    return DestructibleManager::Get().AddDestructible(*lamp, kMiscKept);
  }
  GameObject* ground_ = nullptr;
  GameObject* branch_ = nullptr;
};

TEST_F(PropKill, ABrokenPropIsThrownUpAsCharredDebrisUnderDebris) {
  Destructible* lamp = Lamp();
  ASSERT_NE(lamp, nullptr);
  Run(1);
  // The entry gives 60 health, so 59 leaves the prop whole with nothing booked, and the next
  // single point breaks it.
  Shoot(&lamp->gameObject(), 59.0f);
  EXPECT_FALSE(lamp->destructibleData.destroyed) << "one point of health left";
  EXPECT_EQ(Count("Lamp"), 0);
  Shoot(&lamp->gameObject(), 1.0f);
  // The debris is the prop's own object, moved to another layer, parent and material, not a new
  // one, so references to the prop stay valid after the break.
  GameObject& debris = lamp->gameObject();
  EXPECT_TRUE(lamp->destructibleData.destroyed);
  EXPECT_EQ(debris.layer(), GameLayers::kDestructibles);
  ASSERT_NE(debris.parent(), nullptr);
  EXPECT_EQ(debris.parent()->name(), "Debris");
  EXPECT_EQ(debris.GetComponent<MeshRenderer>()->sharedMaterial(), Loader::LoadMaterial("Effects/Debris_Material"));
  EXPECT_EQ(ExplosionManager::Get().explosionCounter, 1);
  EXPECT_EQ(AreaDamageManager::Get().areaDamageCounter, 1) << "every broken prop deals a small blast";
  // A one-shot throw of 800 to 1499 times its mass acts for one step.
  const float step = Time::fixedDeltaTime();
  Run(2);
  const Rigidbody* body = debris.GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  const float up = body->velocity().y;
  // The throw scales with mass, so mass cancels out: one step adds 800 to 1499 times the step to
  // the upward speed. With a step of 0.02 s that is 16 to 30 m/s, and the lower bound allows for
  // three steps of gravity, about 0.6 m/s.
  EXPECT_GE(up, 800.0f * step - 3.0f * 9.81f * step) << "after its first steps";
  EXPECT_LE(up, 1500.0f * step) << "after its first steps";
  EXPECT_GT(glm::length(body->angularVelocity()), 0.0f) << "it spins";
  EXPECT_EQ(Count("Lamp"), 1);
  EXPECT_EQ(Score(), 20);
}

TEST_F(PropKill, ALethalHitOnTheDebrisSetsOffNothingMoreAndBooksNothingMore) {
  Destructible* lamp = Lamp();
  Run(1);
  Shoot(&lamp->gameObject(), 100.0f);
  Shoot(&lamp->gameObject(), 100.0f);
  lamp->Kill();
  // Some frames pass so that a second explosion or booking that came late would still be seen.
  Run(20);
  EXPECT_EQ(ExplosionManager::Get().explosionCounter, 1);
  EXPECT_EQ(Count("Lamp"), 1);
  EXPECT_EQ(Score(), 20);
  // 60 - 100 - 100 = -140. If the debris ignored hits, health would have stopped at -40 after the
  // first shot.
  EXPECT_LT(lamp->destructibleData.health, -100.0f) << "the debris still takes its hits";
}

TEST_F(PropKill, DebrisGoesAfterItsLifetimeAndALifetimeBelowZeroKeepsIt) {
  WithEntry("Destructibles", "Hydrant", "Hydrant [#health:10.0,#score:15,#lifetime:-1.0]");
  Destructible* lamp = Lamp();
  Destructible* hydrant = Lamp("Hydrant_0_0", glm::vec3(6.0f, 0.4f, 0.0f));
  // Handles are needed because the lamp's object is destroyed during the test, after which the
  // lamp pointer may not be used.
  const Handle<GameObject> lampObject = &lamp->gameObject();
  const Handle<GameObject> hydrantObject = &hydrant->gameObject();
  Run(1);
  lamp->Kill();
  hydrant->Kill();
  EXPECT_EQ(DestructibleManager::Get().Counts().debris, 2u);
  // Six seconds are 360 frames: after 355 the lamp must still lie there, and ten more take it past
  // the end.
  Run(6 * 60 - 5);
  EXPECT_TRUE(lampObject) << "the lamp's 6 s are not over";
  Run(10);
  EXPECT_FALSE(lampObject) << "the lamp's 6 s are over";
  Run(600);
  EXPECT_TRUE(hydrantObject) << "lifetime -1 stays for good";
  EXPECT_EQ(DestructibleManager::Get().Counts().debris, 1u);
}

struct RadiusCase {
  const char* name;
  bool collider;
  bool renderer;
  float radius;  // the pickups lie within this of the prop
};

// The radius is half the diagonal of the prop's bounds. A 6 m cube reaches 3 m along each axis,
// which gives sqrt(3) * 3, about 5.2 m; with no bounds to measure it falls back to 1 m.
const RadiusCase kRadiusCases[] = {
    {"FromTheCollidersBounds", true, true, std::sqrt(3.0f) * 3.0f},
    {"FromTheRenderersBoundsWithoutACollider", false, true, std::sqrt(3.0f) * 3.0f},
    {"OneWithNeither", false, false, 1.0f},
};

class PickUpRadius : public PropKill, public ::testing::WithParamInterface<RadiusCase> {};

TEST_P(PickUpRadius, ThePickupsLieWithinTheRadiusOfItsBounds) {
  const RadiusCase& c = GetParam();
  // Twelve pickups make it very unlikely that they happen to land close together, which the
  // scatter check below relies on.
  WithEntry(
      "Destructibles", "Safe",
      "Safe [#health:10.0,#score:5,#pickUps:[CashSmall,CashSmall,CashSmall,CashSmall,CashSmall,CashSmall,CashSmall,"
      "CashSmall,CashSmall,CashSmall,CashSmall,CashSmall]]");
  GameObject* safe = world().CreateObject("Safe_1");
  safe->transform().SetPosition(glm::vec3(0.0f, 3.0f, 0.0f));
  // The box mesh and the collider are one unit wide, so the scale alone makes the 6 m cube;
  // without either of them the scale must have no effect on the radius.
  safe->transform().SetLocalScale(glm::vec3(6.0f));
  if (c.renderer) {
    safe->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Get(PrimitiveType::Box));
    safe->AddComponent<MeshRenderer>();
  }
  if (c.collider) safe->AddComponent<BoxCollider>();
  // The collider's bounds follow the new position and scale only after this, and the radius is
  // taken from them.
  Physics::SyncTransforms();
  Destructible* destructible = DestructibleManager::Get().AddDestructible(*safe, kMiscKept);
  ASSERT_NE(destructible, nullptr);
  Run(1);
  destructible->Kill();
  const auto& pickUps = PickUpManager::Get().pickUps;
  ASSERT_EQ(pickUps.size(), 12u);
  float farthest = 0.0f;
  for (const Handle<GameObject>& pickUp : pickUps) {
    ASSERT_TRUE(pickUp);
    const glm::vec3 d = pickUp->transform().position() - glm::vec3(0.0f, 3.0f, 0.0f);
    // The distance is measured on the ground plane; a pickup's height does not matter.
    farthest = std::max(farthest, glm::length(glm::vec2(d.x, d.z)));
  }
  EXPECT_LE(farthest, c.radius + 1e-3f);
  // This also tells the cases apart: 0.3 * 5.2 is about 1.56 m, which a scatter over the 1 m
  // fallback could not reach.
  EXPECT_GT(farthest, c.radius * 0.3f) << "they scatter over the radius";
  EXPECT_EQ(Count("Safe"), 1) << "the bookkeeping ran";
}

// GoogleTest puts the returned name into the test's name, so it has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PickUpRadius, ::testing::ValuesIn(kRadiusCases),
                         [](const ::testing::TestParamInfo<RadiusCase>& info) { return std::string(info.param.name); });

TEST_F(PropKill, ItStartsItsSpawnersWhereItBroke) {
  WithEntry("Destructibles", "Lamp", "Lamp [#health:60.0,#score:20,#spawners:[HealthPoint]]");
  Destructible* lamp = Lamp();
  Run(1);
  // The world may hold spawners already, so the kill is judged by the increase.
  const std::size_t before = SpawnerManager::Get().SpawnerCount();
  lamp->Kill();
  EXPECT_EQ(SpawnerManager::Get().SpawnerCount(), before + 1);
}

TEST_F(PropKill, AnExplosionNamingNoEntryIsLoggedOnceAndTheBookkeepingStillRuns) {
  WithEntry("Destructibles", "Lamp", "Lamp [#health:60.0,#score:20,#explosion:Fireworks,#lifetime:1.0]");
  Destructible* first = Lamp();
  Destructible* second = Lamp("Lamp_0_0_1", glm::vec3(10.0f, 3.0f, 0.0f));
  const Handle<GameObject> object = &first->gameObject();
  Run(1);
  // Capturing starts once both props stand, so the count covers the two kills and not their setup.
  LogCapture log;
  first->Kill();
  second->Kill();
  EXPECT_EQ(log.Count(LogLevel::Error), 1) << "the missing explosion, once";
  EXPECT_EQ(Count("Lamp"), 2);
  // Both lamps are scored, 2 * 20, although neither explosion could be found: the failed lookup
  // must not cut the rest of the kill short.
  EXPECT_EQ(Score(), 40);
  EXPECT_EQ(first->gameObject().parent()->name(), "Debris");
  // The lifetime of 1 s is 60 frames, so 70 are enough for the debris to go.
  Run(70);
  EXPECT_FALSE(object) << "removed after its lifetime";
}

}  // namespace
}  // namespace gorvak::test
