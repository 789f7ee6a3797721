// Ordinary enemies: the hunt (spawn walk, idle, closing in, attack, the
// ledge range), aiming past their own body, hits, the two kinds of death and
// what a death leaves behind.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "characters/CharacterAnimationEventCatcher.h"
#include "characters/CharacterEnemyData.h"
#include "characters/EnemyRagdoll.h"
#include "missions/MissionData.h"
#include "missions/MissionManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/ProjectileData.h"
#include "weapons/Weapon.h"

namespace gorvak::test {
namespace {

using EnemyStates = CharacterEnemyInput::States;

// Base of the tests below. SettledEnemy gives them an enemy whose spawn walk and entry tuning no
// longer play a part, so that what it does next comes only from where the hero is placed. Time
// moves only through Step and Seconds, at 60 frames to the second, so a condition set between two
// steps is seen on the next frame.
class EnemyAITest : public EnemyFixture {
 protected:
  // An enemy standing at the origin with the data's default tuning (home 50,
  // attack 10), settled on the ground and waiting (its spawn walk over).
  Enemy* SettledEnemy(const std::string& aType = "EnemySuit") {
    // Spawner and walk target are the same point, so the spawn walk has no length.
    Enemy* enemy = PlaceEnemy(aType, glm::vec3(0.0f), glm::vec3(0.0f));
    if (enemy == nullptr) return nullptr;
    // Replaces the tuning the enemy came with, so the distances in the tests are measured against
    // known radii and a change to the shipped data does not move them.
    enemy->enemyInput()->AIData = CharacterEnemyData{};
    Step(20);
    enemy->enemyInput()->Reset();
    return enemy;
  }

  // Returns a copy, so a position saved before stepping keeps its value while the enemy moves on.
  static glm::vec3 Feet(const Enemy& enemy) { return enemy.gameObject().transform().position(); }
  static bool Has(const Animator& animator, const std::string& name) { return animator.GetBool(name); }
};

TEST_F(EnemyAITest, TheHuntFollowsTheHomeAndAttackRadii) {
  struct Row {
    const char* what;
    glm::vec3 hero;  // from the enemy's feet
    float roof;      // the enemy stands on a roof this high (0: the street)
    EnemyStates state;    // after a second
    bool fires;
    bool walks;  // moved forward by more than a step
  };
  // The radii are 50 and 10, and 50 itself still counts as inside. The hero at (0, 20, 9) is about
  // 21.9 away in a straight line but only 9 on the ground, hence an attack. (-20, 0, 15) is 25
  // away on the ground, outside 10, hence a walk. The ledge row has those same 25 on the ground,
  // but there the limit is 3 x 10 = 30, so it fires and stays put.
  const Row rows[] = {
      {"at the home radius it turns and walks", {0.0f, 0.0f, 50.0f}, 0.0f, EnemyStates::HOME, false, true},
      {"just beyond it stays idle", {0.0f, 0.0f, 50.01f}, 0.0f, EnemyStates::IDLE, false, false},
      {"the attack test is horizontal, the home test straight", {0.0f, 20.0f, 9.0f}, 0.0f, EnemyStates::ATTACK, true, false},
      {"beside it but outside the attack radius it closes in", {-20.0f, 0.0f, 15.0f}, 0.0f, EnemyStates::HOME, false, true},
      {"at a ledge it shoots from three times its radius", {0.0f, -8.0f, 25.0f}, 8.0f, EnemyStates::ATTACK, true, false},
      {"on the street the same distance is walked", {0.0f, 0.0f, 25.0f}, 0.0f, EnemyStates::HOME, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // A roof under the enemy that ends half a unit in front of it.
    GameObject* roof =
        row.roof > 0.0f ? Box("Roof", {0.0f, row.roof / 2.0f, -9.5f}, {20.0f, row.roof, 20.0f}) : nullptr;
    // A box of height 8 centred at y 4 has its top at y 8, so row.roof is also the height of the
    // feet. With 0 the enemy stands on the ground box, whose top is at y 0. The roof has to be
    // there first, or the enemy would fall while settling.
    Enemy* enemy = PlaceEnemy("EnemySuit", {0.0f, row.roof, 0.0f}, {0.0f, row.roof, 0.0f});
    ASSERT_NE(enemy, nullptr);
    enemy->enemyInput()->AIData = CharacterEnemyData{};
    Step(20);
    enemy->enemyInput()->Reset();
    // Measured after settling, because the hero is placed relative to it: the rows at 50 and 50.01
    // differ by a centimetre and would not survive an offset from the landing.
    const glm::vec3 start = Feet(*enemy);
    GameObject* hero = PlaceHero(start + row.hero);
    Seconds(1.0f);
    const CharacterEnemyInput& ai = *enemy->enemyInput();
    EXPECT_EQ(ai.state, row.state);
    EXPECT_EQ(ai.primaryFire, row.fires);
    // Height is left out, so sinking or settling does not count as walking.
    const float walked = glm::length(glm::vec2(Feet(*enemy).x - start.x, Feet(*enemy).z - start.z));
    EXPECT_EQ(walked > 0.5f, row.walks) << walked;
    if (row.walks) {
      // It walks towards the hero, facing him.
      const glm::vec3 toHero = glm::normalize(glm::vec3(row.hero.x, 0.0f, row.hero.z));
      // A dot product of 0.99 allows about 8 degrees between its facing and the line to the hero.
      EXPECT_GT(glm::dot(enemy->gameObject().transform().forward(), toHero), 0.99f);
    }
    world().Destroy(&enemy->gameObject());
    world().Destroy(hero);
    if (roof) world().Destroy(roof);
    // Lets the destroyed objects leave the world before the next row builds at the same place.
    Step(2);
  }
}

TEST_F(EnemyAITest, WithoutAHeroItIdlesAndNeverFires) {
  Enemy* enemy = PlaceEnemy("EnemySuit", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 3.0f});
  ASSERT_NE(enemy, nullptr);
  Seconds(3.0f);
  const CharacterEnemyInput& ai = *enemy->enemyInput();
  EXPECT_EQ(ai.state, EnemyStates::IDLE);
  EXPECT_FALSE(ai.primaryFire);
  EXPECT_EQ(ai.verAxis, 0.0f);
  EXPECT_FALSE(ai.targetData.target);
  // An infinite distance lies outside every finite radius, so a missing hero cannot pass a range
  // test.
  EXPECT_TRUE(std::isinf(ai.targetData.distance));
  const glm::vec3 forward = enemy->gameObject().transform().forward();
  // With nobody to aim at, the bullet direction falls back to the way the enemy faces.
  EXPECT_LT(glm::distance(enemy->enemyInput()->GetBulletDirection(Feet(*enemy)), forward), 1e-5f);
}

TEST_F(EnemyAITest, TheSpawnWalkEndsOnArrivalOnTimeAtAnObstacleAndOnAReset) {
  struct Row {
    const char* what;
    glm::vec3 walkTo;
    bool wall;         // a wall across the way at z 5 (its face at 4.5)
    bool heldInPlace;  // the motor cannot move it
    bool reset;        // input off and on right after it appears
    float timer;       // the walk's time limit
    float seconds;     // looked at after
    EnemyStates state;
    float endZ;  // where it stands then (along +Z)
  };
  // The time limit is the length of the walk divided by the speed of 7: 7 / 7 = 1 s and 14 / 7 = 2
  // s. With the wall's face at 4.5, the walk is cut to 4.5 - 0.5 = 4 units, so the limit is 4 / 7
  // s. The two held rows look at 1.9 s and 2.1 s, just before and just after the limit.
  const Row rows[] = {
      {"it walks to its spawn point and waits",
       {0.0f, 0.0f, 7.0f},
       false,
       false,
       false,
       1.0f,
       2.0f,
       EnemyStates::IDLE,
       7.0f},
      {"14 units at speed 7 end after 2 s, arrived or not",
       {0.0f, 0.0f, 14.0f},
       false,
       true,
       false,
       2.0f,
       1.9f,
       EnemyStates::SPAWN,
       0.0f},
      {"14 units at speed 7 end after 2 s, arrived or not (later)",
       {0.0f, 0.0f, 14.0f},
       false,
       true,
       false,
       2.0f,
       2.1f,
       EnemyStates::IDLE,
       0.0f},
      {"it stops half a unit short of a wall",
       {0.0f, 0.0f, 10.0f},
       true,
       false,
       false,
       4.0f / 7.0f,
       2.0f,
       EnemyStates::IDLE,
       4.0f},
      {"switching input off and on ends the walk",
       {0.0f, 0.0f, 14.0f},
       false,
       false,
       true,
       2.0f,
       1.0f,
       EnemyStates::IDLE,
       0.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    GameObject* wall = row.wall ? Box("Wall", {0.0f, 2.0f, 5.0f}, {10.0f, 4.0f, 1.0f}) : nullptr;
    // The wall must be in the world before the enemy appears, since the time limit read right
    // after placing already reflects the shortened walk.
    Step(2);
    Enemy* enemy = PlaceEnemy("EnemySuit", glm::vec3(0.0f), row.walkTo);
    ASSERT_NE(enemy, nullptr);
    const CharacterEnemyInput& ai = *enemy->enemyInput();
    EXPECT_NEAR(ai.targetLocationTimer(), row.timer, 0.02f);
    // Done after the limit was worked out from the normal speed, so the enemy keeps its 2 s but
    // cannot arrive, and only the clock can end the walk.
    if (row.heldInPlace) enemy->characterMotor->movement.maxForwardSpeed = 0.0f;
    // No frame runs between placing and this switch, so the enemy is still at its spawner when the
    // walk ends and should stay near z 0.
    if (row.reset) {
      enemy->AllowInput(false);
      enemy->AllowInput(true);
    }
    Seconds(row.seconds);
    EXPECT_EQ(ai.state, row.state);
    EXPECT_NEAR(Feet(*enemy).z, row.endZ, 0.6f);
    world().Destroy(&enemy->gameObject());
    if (wall) world().Destroy(wall);
    Step(2);
  }
}

class StillEnemyTest : public EnemyAITest {
 protected:
  // The suit cannot walk.
  std::string SharedText() const override {
    std::string text = EnemyFixture::SharedText();
    const std::string entry = "EnemySuit [";
    // The search starts at the characters' section, so an entry of the same name in an earlier
    // section is not taken. If either text is missing, the result is npos and the data stays as it
    // was.
    const std::size_t at = text.find(entry, text.find("Characters_Begin"));
    const std::size_t speed = text.find("#speed:7.0", at);
    // The speed must stand on the entry's own line; otherwise the next entry's speed would be
    // changed instead.
    if (at == std::string::npos || speed == std::string::npos || speed > text.find('\n', at)) return text;
    // 10 is the length of "#speed:7.0"; the two must change together.
    return text.replace(speed, 10, "#speed:0.0");
  }
};

TEST_F(StillEnemyTest, AnEnemyThatCannotWalkEndsItsSpawnWalkAtOnce) {
  Enemy* enemy = PlaceEnemy("EnemySuit", glm::vec3(0.0f), {0.0f, 0.0f, 10.0f});
  ASSERT_NE(enemy, nullptr);
  // Stops the test if SharedText found nothing to replace, since a walking suit would make the
  // checks below meaningless.
  ASSERT_EQ(enemy->characterData->speed, 0.0f);
  const CharacterEnemyInput& ai = *enemy->enemyInput();
  EXPECT_EQ(ai.state, EnemyStates::IDLE);
  // 10 units at speed 0 would give an endless time limit, so the limit has to be 0 here.
  EXPECT_EQ(ai.targetLocationTimer(), 0.0f);
  Step(5);
  EXPECT_EQ(ai.state, EnemyStates::IDLE);
  EXPECT_FALSE(std::isnan(Feet(*enemy).x) || std::isnan(Feet(*enemy).z));
  EXPECT_LT(std::abs(Feet(*enemy).z), 0.1f);
}

class UnknownTuningTest : public EnemyAITest {
 protected:
  std::string SharedText() const override {
    std::string text = EnemyFixture::SharedText();
    const std::size_t at = text.find("#AIData:Suit");
    // Replaces the first match in the whole text; 12 is the length of "#AIData:Suit".
    return at == std::string::npos ? text : text.replace(at, 12, "#AIData:Sute");
  }
};

TEST_F(UnknownTuningTest, TuningThatNamesNoEntryLeavesNothingAndSaysWhich) {
  // Has to exist before the enemy is placed, because the message is written during placement.
  LogCapture log;
  EXPECT_EQ(PlaceEnemy("EnemySuit", glm::vec3(0.0f), glm::vec3(0.0f)), nullptr);
  // Gives a half-built enemy a frame to be removed before the holder and the world are searched.
  Step(1);
  EXPECT_EQ(CharacterManager::Get().characterHolder->childCount(), 0u);
  EXPECT_TRUE(log.Contains("CharactersAIData/Sute")) << "the set and the entry are named";
  EXPECT_EQ(world().Find("EnemySuit_Prefab"), nullptr);
}

TEST_F(EnemyAITest, ItAimsAtTheHeroAndNotAtItself) {
  Enemy* enemy = SettledEnemy();
  ASSERT_NE(enemy, nullptr);
  // Ten units is exactly the default attack radius, so it fires from where it stands.
  GameObject* hero = PlaceHero(Feet(*enemy) + glm::vec3(0.0f, 0.0f, 10.0f));
  Seconds(0.5f);
  const CharacterEnemyInput& ai = *enemy->enemyInput();
  ASSERT_TRUE(ai.primaryFire);
  EXPECT_TRUE(enemy->hitData.result);
  EXPECT_EQ(enemy->hitData.gameObject.get(), hero) << "the ray starts inside its own capsule and passes it";
  EXPECT_TRUE(ai.hitData.result);
  EXPECT_EQ(ai.hitData.gameObject.get(), hero);
  ASSERT_NE(enemy->weapon, nullptr);
  EXPECT_NEAR(enemy->hitData.distance, glm::distance(enemy->hitData.position, enemy->weapon->bulletOrigin()), 1e-3f)
      << "measured from the muzzle";
  // Aimed one unit above the hero's feet.
  const glm::vec3 spine = enemy->spine->transform().position();
  const glm::vec3 aim = enemy->enemyInput()->GetBulletDirection(spine);
  EXPECT_LT(glm::distance(aim, glm::normalize(hero->transform().position() + glm::vec3(0, 1, 0) - spine)), 1e-4f);
}

TEST_F(EnemyAITest, EachTypeFiresAtTheHeroFromTenMetresAndHurtsOnlyHim) {
  for (const char* type : {"EnemySuit", "EnemySwat", "EnemySoldier", "EnemyArmored"}) {
    SCOPED_TRACE(type);
    Enemy* enemy = SettledEnemy(type);
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(enemy->weapon, nullptr);
    EXPECT_EQ(enemy->weapon->type, enemy->characterData->weapon);
    Gorvak* hero = PlaceGorvak(Feet(*enemy) + glm::vec3(0.0f, 0.0f, 10.0f));
    ASSERT_NE(hero, nullptr);
    Seconds(4.0f);
    EXPECT_EQ(enemy->enemyInput()->state, EnemyStates::ATTACK);
    // Held up in the aim pose, the barrel points the way the enemy faces
    // (a long gun held across the body, within some 50 degrees).
    EXPECT_GT(glm::dot(enemy->weapon->bulletDirection(), enemy->gameObject().transform().forward()), 0.6f);
    EXPECT_GT(glm::dot(enemy->weapon->bulletOrigin() - Feet(*enemy), enemy->gameObject().transform().forward()), 0.3f)
        << "the muzzle is in front of him";
    EXPECT_LT(hero->characterData->health, 100.0f) << "the hero is hurt";
    EXPECT_FLOAT_EQ(enemy->characterData->health, enemy->characterData->maxHealth) << "the enemy is not";
    world().Destroy(&enemy->gameObject());
    world().Destroy(&hero->gameObject());
    // Cleared by hand so that the next type settles with no hero registered.
    Scripts::Get().gorvak = nullptr;
    Step(2);
  }
}

TEST_F(EnemyAITest, PausedItNeitherWalksNorThinks) {
  Enemy* enemy = SettledEnemy();
  ASSERT_NE(enemy, nullptr);
  // 30 units is inside the home radius and outside the attack radius, so the enemy would be
  // walking if it were not paused; standing still then proves something.
  PlaceHero(Feet(*enemy) + glm::vec3(0.0f, 0.0f, 30.0f));
  Step(3);
  Data::Get().pause = true;
  // The pause gets one frame to take hold before the position is saved.
  Step(1);
  const glm::vec3 before = Feet(*enemy);
  Seconds(1.0f);
  EXPECT_FALSE(enemy->characterMotor->enabled());
  EXPECT_FALSE(enemy->controller->enabled());
  EXPECT_LT(glm::distance(Feet(*enemy), before), 1e-4f);
  Data::Get().pause = false;
  Seconds(0.5f);
  // Half a second at speed 7 allows about 3.5 units, so more than 1 shows that it took up the hunt
  // again.
  EXPECT_GT(glm::distance(Feet(*enemy), before), 1.0f);
}

ProjectileData Shot(float damage, float strength, float life) {
  ProjectileData shot;
  shot.damage = damage;
  shot.strength = strength;
  shot.lifePercentage = life;
  shot.direction = {0.0f, 0.0f, 1.0f};
  return shot;
}

// Counts the reactions instead of asking whether there is one, so that two playing at once are
// noticed.
int HitBools(const Animator& animator) {
  int set = 0;
  for (int n = 1; n <= 4; ++n) set += animator.GetBool("Hit" + std::to_string(n)) ? 1 : 0;
  return set;
}

TEST_F(EnemyAITest, HitsReactDeathsFollowTheShotsStrengthAndTheDeadTakeNoMore) {
  struct Row {
    const char* what;
    bool godMode;
    std::vector<ProjectileData> hits;  // all in one frame
    std::vector<bool> kills;           // what each Damage returns
    float health;
    bool dead;
    bool thrown;  // the body falls pushed, not animated
  };
  // The suit starts with 40 health: 40 - 10 = 30, 40 - 50 = -10, and 40 - 30 - 30 = -20, where the
  // third pellet takes nothing more. Strength alone does not choose the death: 2 at a quarter of
  // its life plays an animation, while 1 at full life throws the body.
  const Row rows[] = {
      {"a light hit plays exactly one reaction", false, {Shot(10, 1, 1)}, {false}, 30.0f, false, false},
      {"with godMode hits react but never kill",
       true,
       {Shot(100, 1, 1), Shot(100, 1, 1)},
       {false, false},
       40.0f,
       false,
       false},
      {"strength 2 with a quarter of its life left plays a death",
       false,
       {Shot(50, 2, 0.25f)},
       {true},
       -10.0f,
       true,
       false},
      {"strength 1 at full life throws the body", false, {Shot(50, 1, 1)}, {true}, -10.0f, true, true},
      {"the other pellets of the killing shot find a dead enemy",
       false,
       {Shot(30, 2, 0.25f), Shot(30, 2, 0.25f), Shot(30, 2, 0.25f)},
       {false, true, false},
       -20.0f,
       true,
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Enemy* enemy = SettledEnemy();
    ASSERT_NE(enemy, nullptr);
    enemy->characterData->godMode = row.godMode;
    Animator* animator = enemy->animator.get();
    ASSERT_NE(animator, nullptr);
    // Kept apart from the enemy pointer, because a death removes the Enemy component while the
    // object stays for a while.
    GameObject* object = &enemy->gameObject();
    HitData where;
    for (std::size_t i = 0; i < row.hits.size(); ++i) {
      // Both values are taken before the hit: Damage may kill, and a hit on a dead enemy must
      // leave the reactions as they were.
      const bool wasDead = enemy->IsDead();
      const int before = HitBools(*animator);
      EXPECT_EQ(enemy->Damage(row.hits[i], where), row.kills[i]) << "hit " << i;
      if (!row.kills[i] && !wasDead && !enemy->IsDead()) {
        // Also holds for the second godMode hit of the same frame: the two together leave one
        // reaction set, not two.
        EXPECT_EQ(HitBools(*animator), 1) << "hit " << i;
      }
      if (wasDead) {
        EXPECT_EQ(HitBools(*animator), before) << "no reaction over the death";
      }
      EXPECT_EQ(enemy->GetImpactType(row.hits[i].damage) == "EnemyDie", enemy->IsDead());
    }
    EXPECT_FLOAT_EQ(enemy->characterData->health, row.health);
    EXPECT_EQ(enemy->IsDead(), row.dead);
    if (!row.dead) {
      // A survivor does not go by itself, and one left over would still be found by name when a
      // later row expects its body to be gone.
      world().Destroy(object);
      Step(2);
      continue;
    }
    bool deathBool = false;
    // Read before the next step, because a thrown body loses its Animator at the end of this
    // frame.
    for (int n = 1; n <= 4; ++n) deathBool = deathBool || animator->GetBool("Death" + std::to_string(n));
    // The second child of the template's root is the part that gets the rigidbody and the box when
    // the body is thrown.
    GameObject* body = object->child(1);
    ASSERT_NE(body, nullptr);
    if (!row.thrown) {
      EXPECT_TRUE(deathBool);
    }
    Step(1);
    // What lives goes at the end of the frame; a catcher takes the events.
    EXPECT_EQ(object->GetComponent<Enemy>(), nullptr);
    EXPECT_EQ(object->GetComponent<CharacterMotor>(), nullptr);
    EXPECT_EQ(object->GetComponent<CharacterController>(), nullptr);
    EXPECT_EQ(object->GetComponent<CharacterEnemyInput>(), nullptr);
    EXPECT_NE(object->GetComponent<CharacterAnimationEventCatcher>(), nullptr);
    // The animated death still needs its Animator; on a thrown body it would work against the
    // physics.
    EXPECT_EQ(object->GetComponent<Animator>() != nullptr, !row.thrown);
    const Rigidbody* rigidbody = body->GetComponent<Rigidbody>();
    EXPECT_EQ(rigidbody != nullptr, row.thrown);
    if (row.thrown && rigidbody) {
      EXPECT_FLOAT_EQ(rigidbody->drag(), 0.9f);
      EXPECT_FLOAT_EQ(rigidbody->angularDrag(), 0.6f);
      const BoxCollider* box = body->GetComponent<BoxCollider>();
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->size(), glm::vec3(0.4f, 0.8f, 0.3f));
      EXPECT_EQ(box->center(), glm::vec3(0.0f, 0.3f, 0.0f));
    }
    Seconds(1.3f);
    ASSERT_NE(world().Find("EnemySuit_Prefab"), nullptr) << "the body stays for 1.5 s";
    if (row.thrown) {
      EXPECT_GT(body->transform().position().y, -0.3f) << "the body lands on the street";
    }
    // One frame, 1.3 s and 0.4 s come to about 1.7 s, just past the 1.5 s the body stays.
    Seconds(0.4f);
    EXPECT_EQ(world().Find("EnemySuit_Prefab"), nullptr);
  }
}

TEST_F(EnemyAITest, AKillThatCompletesTheMissionIsBookedOnceAndLeavesNothingBroken) {
  // The mission is set up by hand and wants a single "Enemy", so the one kill below completes it
  // in the middle of the Damage call.
  MissionManager& missions = MissionManager::Get();
  missions.missionData = std::make_shared<MissionData>();
  missions.missionData->target = "Enemy";
  missions.missionData->targetAmount = 1;
  missions.missionData->targetsLeft = 1;
  missions.missionInProgress = true;
  missions.missionState = MissionState::InProgress;
  Enemy* first = SettledEnemy();
  Enemy* second = PlaceEnemy("EnemySwat", {3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f});
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  PlaceHero(Feet(*first) + glm::vec3(0.0f, 0.0f, 8.0f));
  Step(30);
  // Starts after the set-up, so only errors from the kill and its aftermath are counted.
  LogCapture log;
  EXPECT_TRUE(first->Damage(Shot(100, 1, 1), HitData{}));
  EXPECT_EQ(missions.missionState, MissionState::Completed);
  EXPECT_EQ(missions.missionData->score, 100);
  // Progress is booked under the type that died, although the mission's target is the wider
  // "Enemy".
  EXPECT_EQ(missions.targetProgress["EnemySuit"], 1);
  // The mission's end switched every enemy's input off, the dying one too.
  EXPECT_FALSE(second->allowInput);
  EXPECT_FALSE(second->controller->enabled());
  // Longer than the body stays, so the clean-up of the dead enemy runs under the finished mission
  // too.
  Seconds(2.0f);
  EXPECT_EQ(missions.missionData->score, 100) << "booked once";
  // Only the second enemy is left under the holder.
  EXPECT_EQ(CharacterManager::Get().characterHolder->childCount(), 1u);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(EnemyAITest, LimbBodiesFollowTheAnimationUntilTheyAreLetGo) {
  Enemy* enemy = SettledEnemy();
  ASSERT_NE(enemy, nullptr);
  GameObject& root = enemy->gameObject();
  GameObject* arm = root.Find("EnemySuit Bip/EnemySuit Spine1");
  ASSERT_NE(arm, nullptr);
  auto* limb = arm->AddComponent<Rigidbody>();
  auto* limbBox = arm->AddComponent<BoxCollider>();
  // Added after the limb's rigidbody and box, so that both are there when the ragdoll wakes.
  auto* ragdoll = root.AddComponent<EnemyRagdoll>();
  Step(1);
  // Awake: animated. Then let go, and taken back.
  const struct {
    const char* when;
    bool call;
    bool state;
  } rows[] = {{"woken", false, false}, {"let go", true, true}, {"taken back", true, false}};
  // The first row makes no call, so it checks the state that waking alone leaves. The later rows
  // let go and take back the same limb, so their order matters.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.when);
    if (row.call) ragdoll->SetRagdoll(row.state);
    EXPECT_EQ(limb->isKinematic(), !row.state);
    EXPECT_EQ(limbBox->isTrigger(), !row.state);
    EXPECT_FALSE(enemy->characterController->isTrigger()) << "the capsule it walks with is no limb";
    // The Animator is off while the limbs are let go, since it would otherwise keep setting the
    // bones that physics moves.
    EXPECT_EQ(enemy->animator->enabled(), !row.state);
  }
}

}  // namespace
}  // namespace gorvak::test
