/*
 * Follows pooled copies through PoolManager: CreatePool fills a pool, GetObjectFromPool moves a
 * copy from freeObjects to inUseObjects and out from under the holder, and ReturnObjectToPool
 * brings it back. The tests cover what happens when a pool runs dry, when a copy is destroyed or
 * returned twice, and when the pool's name is unknown or taken. PoolManager is one shared
 * instance, which the fixture resets after each test. Tests that expect something to be destroyed
 * or removed step the engine before they look.
 */
#include <gtest/gtest.h>

#include "PoolFixture.h"
#include "platform/core/Log.h"
#include "resources/DestroyOnParticlesDone.h"
#include "resources/Loader.h"

namespace gorvak::test {
namespace {

using PoolTest = PoolFixture;

TEST_F(PoolTest, APoolHoldsInactiveCopiesUnderItsHolder) {
  const PoolDataPtr pool = PoolManager::Get().CreatePool("Effects/", "Spark", 3);
  ASSERT_NE(pool, nullptr);
  ASSERT_TRUE(pool->holder);
  EXPECT_EQ(pool->holder->name(), "Spark_Pool");
  EXPECT_EQ(pool->holder->parent(), PoolManager::Get().poolHolder.get());
  EXPECT_FALSE(pool->holder->activeSelf());
  ASSERT_EQ(pool->freeObjects.size(), 3u);
  // The source is itself one of the copies handed out, so a pool of 3 is the source and two
  // clones, not three clones beside it.
  EXPECT_EQ(pool->freeObjects.front(), pool->source);
  for (const Handle<GameObject>& copy : pool->freeObjects) {
    EXPECT_EQ(copy->name(), "Spark_Prefab");
    EXPECT_EQ(copy->parent(), pool->holder.get());
    // It is the inactive holder that keeps these copies inactive in the hierarchy, which is why a
    // copy has to leave it when handed out.
    EXPECT_FALSE(copy->activeInHierarchy());
  }
  EXPECT_TRUE(PoolManager::Get().DoesPoolExist("Spark"));
  EXPECT_EQ(PoolManager::Get().poolVisualizer->allPoolData.size(), 1u);
}

TEST_F(PoolTest, APoolOfOneHandsOutItsOnlyCopyAgain) {
  PoolManager::Get().CreatePool("Effects/", "Spark", 1);
  GameObject* first = PoolManager::Get().GetObjectFromPool("Spark");
  GameObject* second = PoolManager::Get().GetObjectFromPool("Spark");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_TRUE(second->activeInHierarchy());
  EXPECT_EQ(second->parent(), nullptr);
}

TEST_F(PoolTest, ADryPoolTakesBackTheCopyOutLongest) {
  const PoolDataPtr pool = PoolManager::Get().CreatePool("Effects/", "Spark", 2);
  GameObject* a = PoolManager::Get().GetObjectFromPool("Spark");
  a->transform().SetPosition(glm::vec3(5.0f, 0.0f, 0.0f));
  GameObject* b = PoolManager::Get().GetObjectFromPool("Spark");
  GameObject* again = PoolManager::Get().GetObjectFromPool("Spark");
  // The in-use list runs from the copy out longest to the newest. With a and b out it is [a, b];
  // the third request takes a from the front and adds it again at the end, leaving [b, a].
  EXPECT_EQ(again, a);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(a->transform().position(), glm::vec3(0.0f));  // placed anew under the holder first
  ASSERT_EQ(pool->inUseObjects.size(), 2u);
  EXPECT_EQ(pool->inUseObjects[0], b);
  EXPECT_EQ(pool->inUseObjects[1], a);
}

TEST_F(PoolTest, NewCopiesOrNoneWhenThePoolMayNotTakeBack) {
  const PoolDataPtr pool = PoolManager::Get().CreatePool("Effects/", "Spark", 1);
  // With forceReturn off, the pool may not take back the copy that is out, and as allowNew is not
  // on yet the second request gets nullptr. Callers of such a pool must be ready for that.
  pool->forceReturn = false;
  ASSERT_NE(PoolManager::Get().GetObjectFromPool("Spark"), nullptr);
  EXPECT_EQ(PoolManager::Get().GetObjectFromPool("Spark"), nullptr);
  pool->allowNew = true;
  GameObject* grown = PoolManager::Get().GetObjectFromPool("Spark");
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(grown, pool->lastClone);
  EXPECT_EQ(grown->name(), "Spark_Prefab");
  // The new copy joins the pool's own bookkeeping, so a pool created with 1 now has 2 in use.
  EXPECT_EQ(pool->inUseObjects.size(), 2u);
}

TEST_F(PoolTest, AReturnedCopyKeepsItsTemplatePartsAndLosesWhatWasAdded) {
  PoolManager::Get().CreatePool("Effects/", "Spark", 1);
  GameObject* spark = PoolManager::Get().GetObjectFromPool("Spark");
  // Flight is not part of the template, so it has to go when the copy is returned. Otherwise the
  // next user of the copy would inherit the behaviour of the last one.
  spark->AddComponent<Flight>();
  PoolManager::Get().ReturnObjectToPool("Spark", spark);
  Run(1);
  EXPECT_EQ(spark->GetComponent<Flight>(), nullptr);
  EXPECT_NE(spark->GetComponent<Glow>(), nullptr);  // not in ignoreComponents, but the template's
  EXPECT_NE(spark->GetComponent<MeshFilter>(), nullptr);
  EXPECT_NE(spark->GetComponent<MeshRenderer>(), nullptr);
  EXPECT_NE(spark->GetComponent<ParticleSystem>(), nullptr);
  EXPECT_FALSE(spark->activeSelf());
  // Handed out again, it is the same copy with the same parts.
  EXPECT_EQ(PoolManager::Get().GetObjectFromPool("Spark"), spark);
  EXPECT_EQ(spark->components().size(), 4u);  // mesh, drawing, sparks, glow
}

TEST_F(PoolTest, ReturningAFreeCopyAgainIsIgnored) {
  const PoolDataPtr pool = PoolManager::Get().CreatePool("Effects/", "Spark", 2);
  GameObject* spark = PoolManager::Get().GetObjectFromPool("Spark");
  PoolManager::Get().ReturnObjectToPool("Spark", spark);
  PoolManager::Get().ReturnObjectToPool("Spark", spark);
  // Were the second return accepted, the free list would hold 3 entries with the same copy twice,
  // and two callers could be given one object. The last check asks for two copies in a row and
  // expects them to differ.
  EXPECT_EQ(pool->freeObjects.size(), 2u);
  EXPECT_TRUE(pool->inUseObjects.empty());
  EXPECT_NE(PoolManager::Get().GetObjectFromPool("Spark"), PoolManager::Get().GetObjectFromPool("Spark"));
}

TEST_F(PoolTest, ACopyDestroyedWhileOutIsDroppedWhenThePoolTakesBack) {
  const PoolDataPtr pool = PoolManager::Get().CreatePool("Effects/", "Spark", 2);
  GameObject* a = PoolManager::Get().GetObjectFromPool("Spark");
  GameObject* b = PoolManager::Get().GetObjectFromPool("Spark");
  world().Destroy(a);
  Run(1);
  // The copy out longest, a, no longer exists, so its entry is dropped and b is taken back in its
  // place. The in-use list shrinks from 2 to 1, as no new copy is made for the lost one.
  EXPECT_EQ(PoolManager::Get().GetObjectFromPool("Spark"), b);
  ASSERT_EQ(pool->inUseObjects.size(), 1u);
  EXPECT_EQ(pool->inUseObjects[0], b);
}

TEST_F(PoolTest, ReturningUnderAnUnknownNameDestroysTheObject) {
  PoolManager::Get().debug = true;
  LogCapture log;
  // Held by Handle because a Handle turns false once its object is destroyed, while a raw pointer
  // would dangle by the time of the check.
  Handle<GameObject> loose = Loader::LoadGameObject("Effects/Puff_Prefab");
  PoolManager::Get().ReturnObjectToPool("Puff", loose.get());
  EXPECT_EQ(PoolManager::Get().GetObjectFromPool("Puff"), nullptr);
  Run(1);
  EXPECT_FALSE(loose);
  EXPECT_TRUE(log.Contains("[PoolManager] ReturnObjectToPool. This is a last resort fallback! There is no pool with "
                           "this name: Puff. This object will be destroyed instead."));
  EXPECT_TRUE(log.Contains(
      "[PoolManager] GetObjectFromPool. This is a last resort fallback! There is no pool with this name: Puff"));
}

TEST_F(PoolTest, ATemplateThatDoesNotLoadMakesNoPool) {
  LogCapture log;
  const std::size_t before = world().ObjectCount();
  EXPECT_EQ(PoolManager::Get().CreatePool("Effects/", "Missing", 10), nullptr);
  EXPECT_FALSE(PoolManager::Get().DoesPoolExist("Missing"));
  // The count would differ if a holder had been created before the template was found to be
  // missing.
  EXPECT_EQ(world().ObjectCount(), before);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Effects/Missing_Prefab"));
}

TEST_F(PoolTest, ResetTakesEverythingBackAndDestroysTheHolders) {
  const PoolDataPtr sparks = PoolManager::Get().CreatePool("Effects/", "Spark", 2);
  const PoolDataPtr puffs = PoolManager::Get().CreatePool("Effects/", "Puff", 2);
  // This copy has left its holder, so destroying the holder alone would not remove it. Reset has
  // to take it back or destroy it separately.
  Handle<GameObject> out = PoolManager::Get().GetObjectFromPool("Spark");
  Handle<GameObject> sparkHolder = sparks->holder;
  Handle<GameObject> puffHolder = puffs->holder;
  PoolManager::Get().Reset();
  Run(1);
  EXPECT_FALSE(out);
  EXPECT_FALSE(sparkHolder);
  EXPECT_FALSE(puffHolder);
  EXPECT_TRUE(PoolManager::Get().availablePools.empty());
  EXPECT_TRUE(PoolManager::Get().poolHolder);  // "Pools" itself belongs to the scene
}

TEST_F(PoolTest, ANewPoolOfTheSameNameReplacesTheOld) {
  const PoolDataPtr first = PoolManager::Get().CreatePool("Effects/", "Spark", 2);
  Handle<GameObject> oldHolder = first->holder;
  const PoolDataPtr second = PoolManager::Get().CreatePool("Effects/", "Spark", 1);
  Run(1);
  EXPECT_EQ(PoolManager::Get().availablePools.size(), 1u);
  EXPECT_EQ(PoolManager::Get().FindPool("Spark"), second);
  // The old pool's holder goes too; otherwise its unused copies would stay in the world with no
  // pool to reach them.
  EXPECT_FALSE(oldHolder);
}

TEST_F(PoolTest, AnEffectGoesBackWhenItsParticlesHaveDied) {
  PoolManager::Get().CreatePool("Effects/", "Spark", 1);
  GameObject* spark = PoolManager::Get().GetObjectFromPool("Spark");
  spark->GetComponent<ParticleSystem>()->Play();
  spark->AddComponent<DestroyOnParticlesDone>()->Initialize("Spark");
  // The template loops with a duration of 0.2 s, so its burst would keep repeating and the
  // particles would never all be gone. Initialize therefore has to switch looping off.
  EXPECT_FALSE(spark->GetComponent<ParticleSystem>()->looping);
  Run(3);
  EXPECT_TRUE(spark->activeSelf());  // the sparks still fly
  // The sparks live 0.5 s, or 30 frames, and the 20 frames on top leave room for the effect to
  // notice and return its copy.
  Run(static_cast<int>(kSparkLife * 60.0f) + 20);
  EXPECT_FALSE(spark->activeSelf());
  EXPECT_EQ(spark->GetComponent<DestroyOnParticlesDone>(), nullptr);
}

TEST_F(PoolTest, AnEffectWithoutParticlesGoesBackOnTheNextFrame) {
  PoolManager::Get().CreatePool("Effects/", "Puff", 1);
  GameObject* puff = PoolManager::Get().GetObjectFromPool("Puff");
  puff->AddComponent<DestroyOnParticlesDone>()->Initialize("Puff");
  // Initialize itself must not return the copy, even with no particles to wait for: the caller
  // still holds it and may go on setting it up in the same frame.
  EXPECT_TRUE(puff->activeSelf());
  Run(1);
  EXPECT_FALSE(puff->activeSelf());
}

}  // namespace
}  // namespace gorvak::test

namespace gorvak::test {
namespace {

TEST_F(PoolFixture, ACopyKeepsTheSizeItsTemplateGivesItsRootInAndOutOfThePool) {
  // Registered before CreatePool, which loads the template by its path. The uneven scale makes a
  // reset to 1 visible on each axis.
  ResourceStore::RegisterTemplate("Prefabs/Effects/Tracer_Prefab", [] {
    auto tracer = Meshed("Tracer_Prefab");
    tracer->transform().SetLocalScale(glm::vec3(0.025f, 0.4f, 0.025f));
    return tracer;
  });
  const PoolDataPtr pool = PoolManager::Get().CreatePool("Effects/", "Tracer", 2);
  ASSERT_NE(pool, nullptr);
  GameObject* copy = PoolManager::Get().GetObjectFromPool("Tracer");
  ASSERT_NE(copy, nullptr);
  // World scale is checked while the copy is out and local scale once it is back, both compared
  // exactly, so a reset to 1 on either move fails the test.
  EXPECT_EQ(copy->transform().lossyScale(), glm::vec3(0.025f, 0.4f, 0.025f));
  PoolManager::Get().ReturnObjectToPool("Tracer", copy);
  EXPECT_EQ(copy->transform().localScale(), glm::vec3(0.025f, 0.4f, 0.025f));
}

}  // namespace
}  // namespace gorvak::test
