// Red barrels set one another off: a row of five 1.5 m apart goes up from
// one shot, each booked once, and hurts whoever stands close.

#include <string>

#include <gtest/gtest.h>

#include "DamageCounter.h"
#include "DestructiblesFixture.h"
#include "missions/MedalsBaseManager.h"
#include "missions/MedalsManager.h"
#include "platform/storage/PersistentStore.h"
#include "startup/Scripts.h"
#include "weapons/Damageable.h"

namespace gorvak::test {
namespace {

const DestructibleRequest kMiscChain{"Dynamic", "None", "Destructible", true};

// The store is opened in memory before the base set-up, so medal progress starts without saved
// data, and again after tear-down, so nothing booked here reaches the next test.
class BarrelChain : public DestructiblesFixture {
 protected:
  void SetUp() override {
    PersistentStore::OpenInMemory();
    DestructiblesFixture::SetUp();
    GameData::Get().Start();
    MedalsManager::Install();
  }
  void TearDown() override {
    DestructiblesFixture::TearDown();
    PersistentStore::OpenInMemory();
  }
};

TEST_F(BarrelChain, OneShotSetsOffAllFiveAndEachIsBookedOnce) {
  Ground();
  GameObject* misc = world().CreateObject("Misc");
  for (int k = 0; k < 5; ++k) {
    world()
        .Instantiate(*ResourceStore::LoadTemplate("Prefabs/City/RedBarrel_Prefab"), misc)
        ->transform()
        .SetPosition(glm::vec3(1.5f * static_cast<float>(k), 0.45f, 0.0f));
    // The numbers keep the object names apart, while all five are still booked under the one key
    // RedBarrel.
    misc->children().back()->SetName("RedBarrel_" + std::to_string(k));
  }
  GameObject* hero = world().CreateObject("Gorvak_Prefab");
  hero->SetLayer(GameLayers::kGorvak);
  hero->transform().SetPosition(glm::vec3(-3.0f, 0.9f, 0.0f));
  hero->transform().SetLocalScale(glm::vec3(0.6f, 1.8f, 0.6f));
  hero->AddComponent<BoxCollider>();
  // The hero as a blast meets him: his root on his layer, noting what he takes.
  DamageCounter* heroDouble = hero->AddComponent<DamageCounter>();
  // The barrels and the hero were moved after creation, so physics has to take over their new
  // places before anything queries them.
  Physics::SyncTransforms();
  DestructibleManager::Get().AddDestructiblesFromChildren(*misc, kMiscChain);
  ASSERT_EQ(DestructibleManager::Get().destructibles.size(), 5u) << "the bands are parts of their barrels";
  // Progress is read before the shot, so the later check measures what this chain adds: one for
  // each barrel.
  const std::int32_t medal = MedalsBaseManager::Progress(3);
  Run(2);
  Shoot(misc->children().front().get(), 25.0f);
  Run(120);
  EXPECT_EQ(ExplosionManager::Get().explosionCounter, 5);
  EXPECT_EQ(AreaDamageManager::Get().areaDamageCounter, 5);
  EXPECT_EQ(Count("RedBarrel"), 5);
  EXPECT_EQ(Score(), 500);
  EXPECT_EQ(MedalsBaseManager::Progress(3), medal + 5);
  EXPECT_GT(heroDouble->taken, 0.0f) << "a hero 3 m off is hurt";
  // At 60 frames a second this is five seconds, longer than the debris lasts. Counting again
  // afterwards shows that clearing the debris books nothing twice.
  Run(5 * 60);
  EXPECT_EQ(DestructibleManager::Get().Counts().debris, 0u) << "the barrels' 4 s are over";
  EXPECT_EQ(Count("RedBarrel"), 5);
}

}  // namespace
}  // namespace gorvak::test
