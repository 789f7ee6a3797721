// Shots and what they hit: the instant range, the layers and their damage,
// the impact played, and the shots that never fly.

#include <string>

#include <gtest/gtest.h>

#include "WeaponsFixture.h"
#include "characters/Character.h"

namespace gorvak::test {
namespace {

// A character that loses health as the hero and the enemies do and dies at 0.
class WoundedCharacter : public Character {
 public:
  float health = 10.0f;
  // The damage of each hit accepted, in order. A hit refused because the character is dead leaves
  // no trace here.
  std::vector<float> taken;
  bool Damage(const ProjectileData& aProjectileData, const HitData&) override {
    // The dead are turned away before anything is recorded or subtracted, and false tells the
    // caller that this hit did not kill.
    if (IsDead()) return false;
    taken.push_back(aProjectileData.damage);
    health -= aProjectileData.damage;
    // The flag is written before IsDead is asked again, so the killing hit itself returns true.
    // With 20 health and hits of 12, the first leaves 8 and returns false, the second leaves -4
    // and returns true. characterData has to exist by the first hit.
    characterData->playerDead = health <= 0.0f;
    return IsDead();
  }
};

struct HitCase {
  const char* name;
  const char* kind;
  int layer;               // of the object aimed at
  const char* objectName;  // its name ("Gorvak_Prefab" is the hero's root)
  float distance;          // from the muzzle to its face, along +Z
  bool mobile;
  float health;              // of the target
  const char* targetImpact;  // what it names while alive
  // Each shot is a separate request with an identical aim, so eight pellets of 9 make 72.
  int shots;                 // of the same aim (pellets)
  // expected
  float damage;        // in all, once the shots have landed
  const char* effect;  // an effect shown where it was hit ("" none)
  // 0 for a shot that has landed inside its request, as at 5.0 m, and for one that is dropped or
  // refused; 1 at 5.1 m, where the bullet still has to travel.
  std::size_t flying;  // projectiles right after the shots
  // Three bullets naming an impact that has no entry expect a single line, so the missing name is
  // reported once and not per hit.
  int errors;          // error lines
};

// A bullet of speed 300 (the shotgun's pellet) covers 5 m in a frame of 1/60 s.
const HitCase kHitCases[] = {
    {"BulletWithinOneFrameHitsAtOnce", "Remington", GameLayers::kEnemies, "Enemy", 5.0f, false, 100.0f, "EnemyHitLarge",
     1, 9.0f, "BloodSplatsLarge_Prefab", 0, 0},
    {"BulletJustBeyondOneFrameFlies", "Remington", GameLayers::kEnemies, "Enemy", 5.1f, false, 100.0f, "EnemyHitLarge",
     1, 9.0f, "BloodSplatsLarge_Prefab", 1, 0},
    {"HeroRootTakesTheHit", "Remington", GameLayers::kGorvak, "Gorvak_Prefab", 3.0f, false, 100.0f, "EnemyHitLarge", 1,
     9.0f, "BloodSplatsLarge_Prefab", 0, 0},
    {"HeroPartOtherThanTheRootTakesNone", "Remington", GameLayers::kGorvak, "GorvakArm", 3.0f, false, 100.0f,
     "EnemyHitLarge", 1, 0.0f, "", 0, 0},
    {"KillOnDesktopPlaysEnemyDie", "Remington", GameLayers::kEnemies, "Enemy", 20.0f, false, 5.0f, "EnemyHitSmall", 1,
     9.0f, "BloodSplatsLarge_Prefab", 1, 0},
    {"KillOnPhonesPlaysTheLowQualityHit", "Remington", GameLayers::kEnemies, "Enemy", 20.0f, true, 5.0f,
     "EnemyHitLarge", 1, 9.0f, "BloodSplatsLQ_Prefab", 1, 0},
    {"SceneryRicochetsAndTakesNoDamage", "Remington", GameLayers::kDefault, "Wall", 3.0f, false, 100.0f,
     "EnemyHitLarge", 1, 0.0f, "Ricochet_Prefab", 0, 0},
    {"DestructibleTakesTheHitAndItsImpact", "Remington", GameLayers::kDestructibles, "Crate", 3.0f, false, 100.0f,
     "RicochetWood", 1, 9.0f, "WoodChips_Prefab", 0, 0},
    {"AllPelletsAtInstantRangeLandOnTheAimedPoint", "Remington", GameLayers::kEnemies, "Enemy", 4.0f, false, 100.0f,
     "EnemyHitLarge", 8, 72.0f, "BloodSplatsLarge_Prefab", 0, 0},
    {"KindMissingFromTheDataIsDroppedSilently", "NoSuchKind", GameLayers::kEnemies, "Enemy", 3.0f, false, 100.0f,
     "EnemyHitLarge", 1, 0.0f, "", 0, 0},
    {"KindWithoutABehaviourIsRefusedWithAnError", "AreaDamage", GameLayers::kEnemies, "Enemy", 30.0f, false, 100.0f,
     "EnemyHitLarge", 1, 0.0f, "", 0, 1},
    {"ImpactWithoutAnEntryIsOneErrorAndTheBulletEnds", "Remington", GameLayers::kEnemies, "Enemy", 20.0f, false, 100.0f,
     "NoSuchImpact", 3, 27.0f, "", 3, 1},
};

class Hits : public WeaponsFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(Hits, ShotsLandOnWhatTheirLayerSays) {
  const HitCase& c = GetParam();
  Run(1);  // a frame of 1/60 s behind us
  // The centre lies half a metre behind the face that the shots are aimed at, so c.distance is
  // measured to the face.
  TargetDouble* target = Target(c.objectName, glm::vec3(0.0f, 1.0f, c.distance + 0.5f), c.layer);
  target->health = c.health;
  target->impact = c.targetImpact;
  Physics::SyncTransforms();
  // Set before the first shot, since an instant hit chooses its effect during the request.
  GameData::Get().mobile = c.mobile;
  const glm::vec3 muzzle(0.0f, 1.0f, 0.0f);
  const HitData aim = Aimed(&target->gameObject(), glm::vec3(0.0f, 1.0f, c.distance), c.distance);

  LogCapture log;
  for (int shot = 0; shot < c.shots; ++shot) {
    ProjectileManager::Get().AddProjectile(c.kind, muzzle, glm::vec3(0.0f, 0.0f, 1.0f), aim);
  }
  // Has to be checked before any more frames run, or the bullets in flight would have landed too.
  EXPECT_EQ(LiveProjectiles(), c.flying);
  // Kinds that are unknown or refused are counted as well, so this number says nothing about how
  // many projectiles were made.
  EXPECT_EQ(ProjectileManager::Get().projectileCounter, c.shots) << "every request counts";
  // The farthest target hit by a flying bullet is 20 m away, four frames at 5 m a frame, so ten
  // frames are enough for the hits and for the bullets to end.
  Run(10);

  EXPECT_FLOAT_EQ(target->TotalDamage(), c.damage);
  if (*c.effect) {
    EXPECT_GE(LiveEffects(c.effect), 1u) << c.effect;
  } else {
    // The empty name counts effects of every kind, so even a wrong effect would be noticed.
    EXPECT_EQ(LiveEffects(""), 0u) << "no effect at all";
  }
  EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
  EXPECT_EQ(LiveProjectiles(), 0u) << "every shot has ended";
}

INSTANTIATE_TEST_SUITE_P(Cases, Hits, ::testing::ValuesIn(kHitCases),
                         [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(WeaponsFixture, RpgAimedHalfAMetreAwayBlowsUpAtTheAimedPointAndHurtsItsShooter) {
  Run(1);
  // The shooter stands just behind the muzzle, about 1.1 m from the point of the blast, which puts
  // him within its reach.
  TargetDouble* hero = Target("Gorvak_Prefab", glm::vec3(0.0f, 1.0f, -0.6f), GameLayers::kGorvak);
  TargetDouble* enemy = Target("Enemy", glm::vec3(0.0f, 1.0f, 1.0f), GameLayers::kEnemies);
  Physics::SyncTransforms();
  const HitData aim = Aimed(&enemy->gameObject(), glm::vec3(0.0f, 1.0f, 0.5f), 0.5f);

  LogCapture log;
  // The last two arguments are the target and the shooter. Null is the proper result here: the
  // blast is requested straight away in place of a rocket.
  EXPECT_EQ(ProjectileManager::Get().AddProjectile("RpgRocket", glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0, 0, 1), aim,
                                                   &enemy->gameObject(), &hero->gameObject()),
            nullptr)
      << "no rocket flies";
  EXPECT_EQ(ExplosionManager::Get().explosionCounter, 1);
  ASSERT_EQ(AreaDamageManager::Get().areaDamageCounter, 1);
  // The first area damage of the test carries the number 1 in its name.
  GameObject* blast = world().Find("Effects/AreaDamage1");
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->transform().position(), glm::vec3(0.0f, 1.0f, 0.5f));
  Run(2);
  EXPECT_FLOAT_EQ(enemy->TotalDamage(), 80.0f) << "the full blast on its first frame";
  EXPECT_FLOAT_EQ(hero->TotalDamage(), 80.0f) << "the shooter is no vehicle: his own blast hurts him";
  // Two frames have passed with the hero inside the blast, yet he is hurt once. The blast keeps
  // count of whom it has already hit.
  ASSERT_EQ(hero->taken.size(), 1u);
  // The sender names the shooter, so the damage can be traced to him even when he is the one it
  // hurts.
  EXPECT_EQ(hero->taken[0].sender, "Gorvak_Prefab");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(WeaponsFixture, ACharacterTakesTheHitAndNamesItsImpactAliveAndDead) {
  // Death shows an effect of its own here, told apart from a large hit.
  WithEntry("Impacts", "EnemyDie [#prefab:BloodSplats,#sound:Blood_3]");
  Run(1);
  GameObject* body = Box("Enemy", glm::vec3(0.0f, 1.0f, 3.5f), glm::vec3(1.0f, 2.0f, 1.0f), GameLayers::kEnemies);
  auto* enemy = body->AddComponent<WoundedCharacter>();
  // Enough to survive one hit of 12 and die from the second, which gives the living, killing and
  // dead cases in turn.
  enemy->health = 20.0f;
  Physics::SyncTransforms();
  const HitData aim = Aimed(body, glm::vec3(0.0f, 1.0f, 3.0f), 3.0f);
  ProjectileManager::Get().AddProjectile("AK47", glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0, 0, 1), aim);
  // No frame has run since the shot: at 3 m the hit is dealt inside AddProjectile, so each check
  // can follow its shot directly.
  EXPECT_EQ(enemy->taken, std::vector<float>{12.0f});
  EXPECT_EQ(LiveEffects("BloodSplatsLarge_Prefab"), 1u) << "a hit above 5";
  ProjectileManager::Get().AddProjectile("AK47", glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0, 0, 1), aim);
  EXPECT_EQ(enemy->taken.size(), 2u);
  // The small splash stands for EnemyDie in this test. The choice is made after the damage, so the
  // hit that kills already shows the death effect.
  EXPECT_EQ(LiveEffects("BloodSplats_Prefab"), 1u) << "the killing hit plays EnemyDie";
  ProjectileManager::Get().AddProjectile("AK47", glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0, 0, 1), aim);
  EXPECT_EQ(enemy->taken.size(), 2u) << "the dead take no more";
  // One from the killing hit and one from this one; the first is still alive because no frame has
  // passed.
  EXPECT_EQ(LiveEffects("BloodSplats_Prefab"), 2u) << "a hit on the dead is EnemyDie too";
  // Switched between shots on the same body, so the different effect of the fourth shot can come
  // from nothing but this flag.
  GameData::Get().mobile = true;
  ProjectileManager::Get().AddProjectile("AK47", glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0, 0, 1), aim);
  EXPECT_EQ(LiveEffects("BloodSplatsLQ_Prefab"), 1u);
}

TEST_F(WeaponsFixture, BulletsAtPointBlankRangeStayDirectHits) {
  Run(1);
  TargetDouble* enemy = Target("Enemy", glm::vec3(0.0f, 1.0f, 1.0f), GameLayers::kEnemies);
  Physics::SyncTransforms();
  ProjectileManager::Get().AddProjectile("DesertEagle", glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0, 0, 1),
                                         Aimed(&enemy->gameObject(), glm::vec3(0.0f, 1.0f, 0.5f), 0.5f));
  EXPECT_FLOAT_EQ(enemy->TotalDamage(), 25.0f);
  EXPECT_EQ(ExplosionManager::Get().explosionCounter, 0);
  EXPECT_EQ(AreaDamageManager::Get().areaDamageCounter, 0);
}

TEST_F(WeaponsFixture, AVehicleIsHitOnItsRootThroughItsBody) {
  Run(1);
  TargetDouble* car = Vehicle("Car", glm::vec3(0.0f, 1.0f, 12.0f));
  car->impact = "RicochetMetal";
  // The aim is given the body, a child of the car, while the damage is expected on the car's root:
  // the hit is passed up from the part that was struck.
  GameObject* body = world().Find("Vehicles/Car/CarBody");
  ASSERT_NE(body, nullptr);
  ProjectileManager::Get().AddProjectile("Remington", glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0, 0, 1),
                                         Aimed(body, glm::vec3(0.0f, 1.0f, 10.0f), 10.0f));
  // Ten metres take two frames at 5 m a frame, so five leave some to spare.
  Run(5);
  EXPECT_FLOAT_EQ(car->TotalDamage(), 9.0f);
  EXPECT_GE(LiveEffects("SparksMetal_Prefab"), 1u);
}

TEST_F(WeaponsFixture, AVehicleWhoseImpactHasNoEntryIsHurtOncePerBulletWithOneErrorAndTheBulletsEnd) {
  Run(1);
  TargetDouble* car = Vehicle("Car", glm::vec3(0.0f, 1.0f, 22.0f));
  car->impact = "NoSuchImpact";
  GameObject* body = world().Find("Vehicles/Car/CarBody");
  LogCapture log;
  for (int shot = 0; shot < 3; ++shot) {
    ProjectileManager::Get().AddProjectile("Remington", glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0, 0, 1),
                                           Aimed(body, glm::vec3(0.0f, 1.0f, 20.0f), 20.0f));
  }
  // At 20 m all three are beyond the instant range, so the missing impact is met at the end of
  // real flights.
  EXPECT_EQ(LiveProjectiles(), 3u);
  Run(10);
  // Three hits of 9: the missing impact costs the effect but not the damage, and no bullet hurts
  // the car again on a later frame.
  EXPECT_FLOAT_EQ(car->TotalDamage(), 27.0f);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("NoSuchImpact"));
  EXPECT_EQ(LiveProjectiles(), 0u);
  // A failed impact must not keep a bullet from being returned, so the pool is back to its full
  // 100.
  EXPECT_EQ(Pool("DefaultBullet")->freeObjects.size(), 100u);
}

TEST_F(WeaponsFixture, ARayHitBecomesAHitRecordWithTheSurfaceNormal) {
  GameObject* wall = Box("Wall", glm::vec3(0.0f, 0.0f, 5.5f), glm::vec3(4.0f, 4.0f, 1.0f));
  Physics::SyncTransforms();
  RaycastHit ray;
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0.0f), glm::vec3(0, 0, 1), ray, 20.0f));
  // The wall is 1 m deep and centred at 5.5, so the ray from the origin meets its face at 5.0.
  const HitData hit = ProjectileManager::RayCastHitToHitData(ray);
  EXPECT_TRUE(hit.result);
  EXPECT_EQ(hit.gameObject.get(), wall);
  EXPECT_NEAR(hit.position.z, 5.0f, 1e-4);
  // The record's direction is the surface normal, which points back at the shooter along -Z, and
  // not the direction of the ray.
  EXPECT_NEAR(hit.direction.z, -1.0f, 1e-4);
  EXPECT_NEAR(hit.distance, 5.0f, 1e-4);
}

}  // namespace
}  // namespace gorvak::test
