// Explosions, area damage and impacts: the shake by distance, the sound
// variants, the growing sphere and whom it spares, and the effects' pools.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WeaponsFixture.h"
#include "camera/CameraData.h"
#include "camera/CameraManager.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/SoundVariants.h"

namespace gorvak::test {
namespace {

// The camera stands at the origin and the blast is put this distance away along z, so the
// coordinate is the distance itself.
struct ShakeCase {
  const char* name;
  const char* explosion;
  float distance;  // from the camera
  float before;    // shake in progress
  float expected;
};

// The shake falls off evenly with distance: an intensity of 2 with a range of 50 gives 2 * (1 - 25
// / 50) = 1 at 25, the full 2 at the blast and nothing at 60. A new blast replaces the shake in
// progress even when it is weaker, 4 becoming 1, whereas an explosion without a range leaves the
// old value of 0.5 alone.
const ShakeCase kShakeCases[] = {
    {"HalfTheRangeAwayShakesHalf", "Shake2Range50", 25.0f, 0.0f, 1.0f},
    {"AtTheBlastShakesFully", "Shake2Range50", 0.0f, 0.0f, 2.0f},
    {"BeyondTheRangeSetsNoShake", "Shake2Range50", 60.0f, 0.0f, 0.0f},
    {"ALaterWeakerBlastReplacesAStrongerShake", "Shake2Range50", 25.0f, 4.0f, 1.0f},
    {"NoRangeGivesNoShakeNotADivisionByNothing", "NoRange", 0.0f, 0.5f, 0.5f},
};

class Shake : public WeaponsFixture, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(Shake, TheCameraShakesByItsDistanceFromTheBlast) {
  const ShakeCase& c = GetParam();
  GameObject* camera = world().CreateObject("Camera");
  CameraManager::Get().activeCamera = camera;
  // The camera data is filled in by hand and read back before any frame runs, so no fading of the
  // shake over time can blur the result.
  CameraManager::Get().activeCameraData = std::make_shared<CameraData>();
  CameraManager::Get().activeCameraData->shakeIntensity = c.before;
  ExplosionManager::Get().AddExplosion(c.explosion, glm::vec3(0.0f, 0.0f, c.distance));
  EXPECT_FLOAT_EQ(CameraManager::Get().activeCameraData->shakeIntensity, c.expected);
}

// The names become part of the test names, which is why the cases use letters and digits only.
INSTANTIATE_TEST_SUITE_P(Cases, Shake, ::testing::ValuesIn(kShakeCases),
                         [](const ::testing::TestParamInfo<ShakeCase>& info) { return std::string(info.param.name); });

struct VariantCase {
  const char* name;
  const char* sound;
  std::set<std::string> played;  // every name it may give, and gives over many draws
  int warnings;                  // over all the draws
};

// The number after the underscore is an upper limit that is itself left out: 3 gives variants 1
// and 2. At 1 or 0 nothing would remain, so the first is played. A suffix that does not read as a
// number leaves the name whole, as with Big_Bang_3, where the text after the first underscore is
// Bang_3.
const VariantCase kVariantCases[] = {
    {"ThreeMeansOneOrTwo", "Ricochet_3", {"Ricochet1", "Ricochet2"}, 0},
    {"OneOrLessPlaysTheFirst", "Explosion_1", {"Explosion1"}, 0},
    {"ZeroPlaysTheFirst", "Explosion_0", {"Explosion1"}, 0},
    {"NoCountPlaysTheNameAsItIs", "Blood", {"Blood"}, 0},
    {"ACountThatIsNoNumberPlaysTheNameAndWarnsOnce", "Explosion_x", {"Explosion_x"}, 1},
    {"ASecondUnderscoreIsNoNumber", "Big_Bang_3", {"Big_Bang_3"}, 1},
};

class Variants : public WeaponsFixture, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(Variants, NumberedSoundsPickOneOfTheirVariants) {
  const VariantCase& c = GetParam();
  // One object serves all the draws because it remembers what it has warned about; a new one for
  // each draw would warn 200 times.
  SoundVariants variants("[Test]");
  LogCapture log;
  std::set<std::string> played;
  // With 200 draws, missing one of two variants by chance is practically impossible, so the set
  // can be compared exactly.
  for (int draw = 0; draw < 200; ++draw) played.insert(variants.Pick(c.sound));
  EXPECT_EQ(played, c.played);
  EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
  // What set-up makes ready is exactly what the draws may give, each once.
  const std::vector<std::string> all = SoundVariants::All(c.sound);
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()), c.played);
  // The set above hides duplicates; comparing the sizes exposes a variant listed twice.
  EXPECT_EQ(all.size(), c.played.size());
  EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings) << "listing them warns of nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, Variants, ::testing::ValuesIn(kVariantCases),
                         [](const ::testing::TestParamInfo<VariantCase>& info) {
                           return std::string(info.param.name);
                         });

// Area damage "Test": damage 10, radius 3 growing to 15, life 0.3 s.
class AreaDamageTest : public WeaponsFixture {
 protected:
  void SetUp() override {
    WeaponsFixture::SetUp();
    Run(1);
  }
};

TEST_F(AreaDamageTest, ASphereGrowsAndHurtsEachObjectOnceAsItReachesIt) {
  // The three distances cover the three outcomes: 2 is inside the starting radius of 3, 10.5 is
  // reached only as the sphere grows, and 20 stays beyond the final 15.
  TargetDouble* near = Target("Near", glm::vec3(2.0f, 0.0f, 0.0f), GameLayers::kEnemies);
  TargetDouble* far = Target("Far", glm::vec3(0.0f, 0.0f, 10.5f), GameLayers::kEnemies);
  TargetDouble* out = Target("Out", glm::vec3(0.0f, 0.0f, 20.0f), GameLayers::kEnemies);
  Physics::SyncTransforms();
  ASSERT_NE(AreaDamageManager::Get().AddAreaDamage("Test", glm::vec3(0.0f)), nullptr);
  Run(1);
  ASSERT_EQ(near->taken.size(), 1u);
  EXPECT_FLOAT_EQ(near->taken[0].damage, 10.0f) << "full damage on the first frame";
  EXPECT_TRUE(far->taken.empty()) << "not reached yet";
  // Thirty frames are half a second, longer than the life of 0.3 s, so the sphere has reached its
  // full size and ended.
  Run(30);
  EXPECT_EQ(near->taken.size(), 1u) << "never twice";
  ASSERT_EQ(far->taken.size(), 1u);
  EXPECT_GT(far->taken[0].damage, 0.0f);
  EXPECT_LT(far->taken[0].damage, 6.0f) << "decayed by the time the sphere reached 10 m";
  EXPECT_TRUE(out->taken.empty());
  EXPECT_EQ(world().Find("Effects/AreaDamage1"), nullptr) << "gone after its life";
}

// A life of zero leaves no time to grow or decay over, so the blast must still get one full hit in
// before it ends.
TEST_F(AreaDamageTest, ALifeOfNothingHurtsOnceAtFullStrengthAndEnds) {
  TargetDouble* near = Target("Near", glm::vec3(2.0f, 0.0f, 0.0f), GameLayers::kEnemies);
  Physics::SyncTransforms();
  AreaDamageManager::Get().AddAreaDamage("Instant", glm::vec3(0.0f));
  Run(5);
  ASSERT_EQ(near->taken.size(), 1u);
  EXPECT_FLOAT_EQ(near->taken[0].damage, 10.0f);
  EXPECT_EQ(world().Find("Effects/AreaDamage1"), nullptr);
}

TEST_F(AreaDamageTest, AVehiclesOwnBlastSparesItAndHurtsTheVehicleBesideIt) {
  TargetDouble* own = Vehicle("Tank", glm::vec3(0.0f, 0.0f, 0.0f));
  TargetDouble* other = Vehicle("Car", glm::vec3(5.0f, 0.0f, 0.0f));
  // The sender is the vehicle's root, while the collider that is struck belongs to its body.
  // Sparing it therefore means comparing along the parents and not just the object hit.
  AreaDamageManager::Get().AddAreaDamage("Test", glm::vec3(0.0f, 0.0f, 0.0f), &own->gameObject());
  Run(3);
  EXPECT_TRUE(own->taken.empty()) << "its body's collider leads up to the sender";
  ASSERT_EQ(other->taken.size(), 1u);
  EXPECT_EQ(other->taken[0].sender, "Tank");
}

TEST_F(AreaDamageTest, ThePlayersAndEnemiesBlastsSpareNobodyAndSceneryTakesNone) {
  TargetDouble* hero = Target("Gorvak_Prefab", glm::vec3(1.0f, 0.0f, 0.0f), GameLayers::kGorvak);
  TargetDouble* prop = Target("Crate", glm::vec3(-1.0f, 0.0f, 0.0f), GameLayers::kDestructibles);
  TargetDouble* wall = Target("Wall", glm::vec3(0.0f, 0.0f, 1.0f), GameLayers::kDefault);
  Physics::SyncTransforms();
  // The hero is the sender here and is hurt all the same, so being spared is a privilege of
  // vehicles. The wall is just as close and takes nothing because of its layer.
  AreaDamageManager::Get().AddAreaDamage("Test", glm::vec3(0.0f), &hero->gameObject());
  Run(2);
  EXPECT_EQ(hero->taken.size(), 1u);
  EXPECT_EQ(prop->taken.size(), 1u);
  EXPECT_TRUE(wall->taken.empty());
}

TEST_F(AreaDamageTest, LooseBodiesAreThrownOutwardAndUp) {
  GameObject* crate = Box("Crate", glm::vec3(2.0f, 0.0f, 0.0f), glm::vec3(0.5f));
  Rigidbody* body = crate->AddComponent<Rigidbody>();
  // Without gravity the only source of upward speed is the blast. The crate sits on the +x side,
  // so outward means a positive x.
  body->SetUseGravity(false);
  Physics::SyncTransforms();
  AreaDamageManager::Get().AddAreaDamage("Test", glm::vec3(0.0f));
  Run(3);
  EXPECT_GT(body->velocity().x, 0.0f);
  EXPECT_GT(body->velocity().y, 0.0f);
}

TEST_F(AreaDamageTest, NoneMakesNoObjectAndAMissingSetIsOneError) {
  LogCapture log;
  EXPECT_EQ(AreaDamageManager::Get().AddAreaDamage("None", glm::vec3(0.0f)), nullptr);
  EXPECT_EQ(AreaDamageManager::Get().AddAreaDamage("Huge", glm::vec3(0.0f)), nullptr);
  EXPECT_EQ(AreaDamageManager::Get().AddAreaDamage("Huge", glm::vec3(0.0f)), nullptr);
  // None is a valid way to ask for no damage and logs nothing. The missing name is reported on the
  // first request and stays quiet on the second.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("Huge"));
}

TEST_F(WeaponsFixture, AnExplosionShowsItsEffectAndItGoesBackToItsPoolWithinThreeSeconds) {
  Run(1);
  for (const char* name : {"Default", "DefaultSmall", "DefaultMedium"}) {
    GameObject* effect = ExplosionManager::Get().AddExplosion(name, glm::vec3(0.0f, 0.0f, 5.0f));
    ASSERT_NE(effect, nullptr) << name;
    EXPECT_EQ(effect->parent(), world().Find("Effects"));
  }
  // Three seconds at 60 frames a second, plus two frames for the effects to be handed back.
  Run(static_cast<int>(3.0f * 60.0f) + 2);
  // Pools go by the effect shown and not by the explosion asked for, so these names differ from
  // the ones above.
  for (const char* pool : {"ExplosionDefault", "ExplosionSmall", "ExplosionDeluxe"}) {
    EXPECT_TRUE(Pool(pool)->inUseObjects.empty()) << pool;
  }
  EXPECT_EQ(LiveEffects("Explosion"), 0u);
}

TEST_F(WeaponsFixture, OnPhonesTheBigExplosionShowsTheDefaultOne) {
  // The flag has to be set before the explosion is added, since the effect is chosen during that
  // call.
  GameData::Get().mobile = true;
  GameObject* effect = ExplosionManager::Get().AddExplosion("Deluxe", glm::vec3(0.0f));
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->name(), "ExplosionDefault_Prefab");
}

TEST_F(WeaponsFixture, AnImpactOfNoneShowsNothingAndAMissingOneIsOneError) {
  LogCapture log;
  HitData hit;
  hit.position = glm::vec3(1.0f, 2.0f, 3.0f);
  EXPECT_EQ(ImpactManager::Get().AddImpact("Silent", hit), nullptr);
  EXPECT_EQ(ImpactManager::Get().AddImpact("Splash", hit), nullptr);
  EXPECT_EQ(ImpactManager::Get().AddImpact("Splash", hit), nullptr);
  // Silent is a known impact that shows nothing and is no error; Splash is missing and is reported
  // once for its two requests.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  GameObject* ricochet = ImpactManager::Get().AddImpact("RicochetConcrete", hit);
  ASSERT_NE(ricochet, nullptr);
  EXPECT_EQ(ricochet->transform().position(), hit.position);
  EXPECT_EQ(ricochet->name(), "Ricochet_Prefab");
  EXPECT_EQ(Pool("Ricochet")->inUseObjects.size(), 1u) << "from its pool";
  // Ninety frames, a second and a half, outlast the sparks, after which the copy must be back in
  // its pool.
  Run(90);
  EXPECT_TRUE(Pool("Ricochet")->inUseObjects.empty()) << "back when its sparks are out";
}

}  // namespace
}  // namespace gorvak::test
