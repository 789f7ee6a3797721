// The boss and its scripted AI on the fixture arena "BossMission1"
// (fixture/BossMission1.scene): two stages, a 2 m platform, a wall with only
// a collider, a spawner below a "SpawnEnemies" dummy and a stand-in car.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "EnemyFixture.h"
#include "characters/Boss.h"
#include "characters/BossReport.h"
#include "characters/CharacterBossInput.h"
#include "characters/VehicleUser.h"
#include "data/GenericFunctionsScript.h"
#include "missions/MissionData.h"
#include "missions/MissionManager.h"
#include "missions/Spawner.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/HitData.h"
#include "weapons/ProjectileData.h"
#include "weapons/Weapon.h"

namespace gorvak::test {
namespace {

using BossStates = CharacterBossInput::States;

const std::string kArena = std::string(GORVAK_TEST_DATA_DIR) + "/fixture/BossMission1.scene";

// A hero who drives: whoever asks where he is gets his car.
class DriverStandIn : public Behaviour, public VehicleUser {
 public:
  Handle<GameObject> car;
  Handle<GameObject> CurrentVehicle() const override { return car; }
};

// Starts each test in mission 1 with the arena's scene built, so that a boss placed there finds
// its stages. Tests that need other dummies move or rename them before the boss is placed, then
// step the world and read the AI's state and the boss data.
class BossTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    UseMission(1);
    ContentFiles::BuildScene(world(), kArena);
  }

  // The number picks the arena a boss looks for: 1 gives BossMission1, while the test with 7 gets
  // an error naming BossMission7/BossDummies/Stage1.
  static void UseMission(int number) {
    auto mission = std::make_shared<MissionData>();
    mission->mission = number;
    mission->target = "EnemyZelka";
    MissionManager::Get().missionData = mission;
  }

  // A boss of aType standing at aPosition, asleep, settled on the ground.
  Boss* PlaceBoss(const std::string& aType = "EnemyZelka", const glm::vec3& aPosition = glm::vec3(0.0f)) {
    GameObject* spawner = world().CreateObject("BossSpawner");
    spawner->transform().SetPosition(aPosition);
    SpawnData spawn;
    spawn.gameObject = spawner;
    spawn.position = aPosition;
    if (CharacterManager::Get().AddCharacter(aType, CharacterManager::CONTROLLER::AI, spawn) !=
        PlacementResult::Placed) {
      return nullptr;
    }
    // Half a second at 60 frames a second, in which the boss settles; an armed trigger can already
    // wake it during these frames.
    Step(30);
    return dynamic_cast<Boss*>(CurrentBoss());
  }

  // Sets the flag the trigger would set, so a test needs no hero and no walk into the volume.
  Boss* AwakeBoss(const std::string& aType = "EnemyZelka") {
    Boss* boss = PlaceBoss(aType);
    if (boss) boss->bossData->active = true;
    return boss;
  }

  GameObject& Dummy(const std::string& path) {
    // The path starts below BossDummies, as in Stage1/Dummy1Attack, and must exist because a
    // reference is returned. After SetName a dummy is found only by its new name.
    GameObject* dummy = world().Find("BossMission1")->Find("BossDummies/" + path);
    EXPECT_NE(dummy, nullptr) << path;
    return *dummy;
  }

  // The hero's stand-in, on a kinematic body so trigger volumes notice him
  // when he is moved.
  GameObject* PlaceWalkingHero(const glm::vec3& aPosition) {
    GameObject* hero = PlaceHero(aPosition);
    auto* body = hero->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    return hero;
  }

  static CharacterBossInput& AI(Boss& boss) { return *boss.bossInput(); }
  static glm::vec3 At(const Boss& boss) { return boss.gameObject().transform().position(); }

  static bool Hit(Boss& boss, float damage) {
    ProjectileData shot;
    shot.damage = damage;
    shot.strength = 0.0f;
    return boss.Damage(shot, HitData{});
  }

  // Steps until the AI is in aState; the frames it took, or -1 after aLimit.
  int StepUntil(Boss& boss, BossStates aState, int aLimit) {
    // The state is looked at before each step, so a boss already there gives 0; the check after
    // the loop catches a state reached in the last step and gives aLimit.
    for (int frame = 0; frame < aLimit; ++frame) {
      if (AI(boss).state == aState) return frame;
      Step();
    }
    return AI(boss).state == aState ? aLimit : -1;
  }
};

TEST_F(BossTest, ASleepingBossIsUntouchedUntilTheHeroWalksIntoTheTrigger) {
  PlaceWalkingHero({0.0f, 0.0f, -40.0f});
  Boss* boss = PlaceBoss();
  ASSERT_NE(boss, nullptr);
  const glm::vec3 start = At(*boss);
  Seconds(2.0f);
  EXPECT_FALSE(Hit(*boss, 500.0f));
  EXPECT_FLOAT_EQ(boss->characterData->health, 1200.0f) << "a sleeping boss takes no hits";
  EXPECT_EQ(AI(*boss).state, BossStates::IDLE);
  EXPECT_LT(glm::distance(At(*boss), start), 0.05f);
  EXPECT_FALSE(BossReport()["active"].get<bool>());

  LogCapture log;
  // Moves him from z -40 to z -20, inside the Activation volume; half a second later the flag is
  // set, the trigger is inactive and the attack has begun. From then on a hit of 100 counts, 1200
  // to 1100.
  world().Find("Gorvak_Prefab")->transform().SetPosition({0.0f, 0.0f, -20.0f});
  Seconds(0.5f);
  EXPECT_TRUE(boss->bossData->active);
  EXPECT_TRUE(log.Contains("BossTrigger activated: Activation"));
  EXPECT_FALSE(world().Find("Mission1")->Find("Activation")->activeSelf()) << "the trigger fires once";
  EXPECT_EQ(AI(*boss).state, BossStates::ATTACK);
  Hit(*boss, 100.0f);
  EXPECT_FLOAT_EQ(boss->characterData->health, 1100.0f);
}

TEST_F(BossTest, ATriggerEnteredBeforeTheBossExistsWakesItOnceItIsThere) {
  LogCapture log;
  PlaceWalkingHero({0.0f, 0.0f, -20.0f});
  Seconds(0.5f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "one warning, however long he stays";
  Seconds(0.5f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  // The boss is woken inside PlaceBoss, during its settling frames, although the hero has not
  // moved since he entered.
  Boss* boss = PlaceBoss();
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(boss->bossData->active) << "the hero is still inside: the armed trigger wakes the boss";
  EXPECT_TRUE(log.Contains("BossTrigger activated: Activation"));
}

TEST_F(BossTest, ABossTypeInAMissionWithoutStagesLeavesNothingAndOneError) {
  UseMission(7);
  LogCapture log;
  // Counted before the attempt, because a half-made boss would stay behind as one more child even
  // though the caller gets null.
  const std::size_t before = CharacterManager::Get().characterHolder->childCount();
  EXPECT_EQ(PlaceBoss(), nullptr);
  EXPECT_EQ(CharacterManager::Get().characterHolder->childCount(), before);
  EXPECT_EQ(world().Find("EnemyZelka_Prefab"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("BossMission7/BossDummies/Stage1"));
}

// Zelka reacts in one of four ways, the others in one.
TEST_F(BossTest, HitReactionsAreOneToFourForZelkaAndOneForTheOthers) {
  struct Row {
    const char* type;
    std::set<int> reactions;
  };
  for (const Row& row : {Row{"EnemyZelka", {1, 2, 3, 4}}, Row{"EnemyJuggernaut", {1}}, Row{"EnemyBigBoss", {1}}}) {
    SCOPED_TRACE(row.type);
    Boss* boss = AwakeBoss(row.type);
    ASSERT_NE(boss, nullptr);
    std::set<int> seen;
    Animator& body = *boss->animator;
    // Sixty shots make it very unlikely that one of four reactions never shows; at equal odds the
    // chance is about 4 times 0.75 to the 60th, near one in eight million. Shots of 1 leave Zelka
    // 1140 of her 1200 health, far from her next stage.
    for (int shot = 0; shot < 60; ++shot) {
      // Cleared before each shot, since no step runs in between and an old flag would be counted
      // as this shot's reaction.
      for (int n = 1; n <= 4; ++n) body.SetBool("Hit" + std::to_string(n), false);
      Hit(*boss, 1.0f);
      for (int n = 1; n <= 4; ++n) {
        if (body.GetBool("Hit" + std::to_string(n))) seen.insert(n);
      }
    }
    EXPECT_EQ(seen, row.reactions);
    world().Destroy(&boss->gameObject());
    Step();
  }
}

TEST_F(BossTest, TheStageChangesOnTheFrameHealthReachesItsLineDroppingTheAttack) {
  Boss* boss = AwakeBoss();
  ASSERT_NE(boss, nullptr);
  Seconds(1.0f);
  ASSERT_EQ(AI(*boss).state, BossStates::ATTACK);
  ASSERT_TRUE(AI(*boss).primaryFire);
  // 1200 less 599 is 601, just above half, so the step changes nothing; one point more gives 600,
  // and the line itself already counts as reached.
  Hit(*boss, 599.0f);  // 50.08 %: not yet
  Step();
  EXPECT_EQ(boss->bossData->currentStage, 0);
  EXPECT_EQ(AI(*boss).state, BossStates::ATTACK);
  Hit(*boss, 1.0f);  // 50 %
  Step();
  EXPECT_EQ(boss->bossData->currentStage, 1);
  EXPECT_FALSE(AI(*boss).primaryFire);
  EXPECT_FLOAT_EQ(boss->bossData->attackTimer, 0.0f);
  // The report counts stages from 1, the boss data from 0.
  EXPECT_EQ(BossReport()["stage"], 2);
}

TEST_F(BossTest, AnAttackDummyCloseByIsAttackedInPlaceAndOneFurtherIsWalkedTo) {
  struct Row {
    float distance;
    bool walks;
  };
  for (const Row& row : {Row{1.2f, false}, Row{2.0f, true}}) {
    SCOPED_TRACE(row.distance);
    // Placed before the boss exists: 1.2 m away is near enough to attack in place, 2 m is not. The
    // walking boss stops within kArrived of the dummy, so it need not cover the full 2 m.
    Dummy("Stage1/Dummy1Attack").transform().SetPosition({0.0f, 0.5f, row.distance});
    Boss* boss = AwakeBoss();
    ASSERT_NE(boss, nullptr);
    const glm::vec3 start = At(*boss);
    Step(2);
    EXPECT_EQ(AI(*boss).state, row.walks ? BossStates::MOVE : BossStates::ATTACK);
    ASSERT_GE(StepUntil(*boss, BossStates::ATTACK, 180), 0);
    const float moved = glm::distance(At(*boss), start);
    if (row.walks) {
      EXPECT_GT(moved, row.distance - CharacterBossInput::kArrived - 0.05f);
    } else {
      EXPECT_LT(moved, 0.05f);
    }
    world().Destroy(&boss->gameObject());
    Step();
  }
}

TEST_F(BossTest, ADummysBehaviourIsReadFromItsSeventhCharacterOrItsEighthFromTheTenth) {
  struct Row {
    const char* name;
    int index;
    const char* behaviour;
  };
  // The index counts from 0, so index 8 is Dummy9 with one digit and index 9 is Dummy10 with two.
  // For Dummy10Attack the cut falls after seven characters and leaves Attack; for
  // Dummy2HeavyAttack it leaves HeavyAttack, of which only Attack is the behaviour.
  for (const Row& row : {Row{"Dummy1Wait", 0, "Wait"}, Row{"Dummy9Taunt", 8, "Taunt"},
                         Row{"Dummy10Attack", 9, "Attack"}, Row{"Dummy11StageSwitch", 10, "StageSwitch"},
                         Row{"Dummy2HeavyAttack", 1, "Attack"}, Row{"Dummy12Jump", 11, "Jump"}}) {
    EXPECT_EQ(CharacterBossInput::BehaviourOf(row.name, row.index), row.behaviour) << row.name;
  }
}

// An attack lasts 5 s of game time: 10 s of real time at half speed.
TEST_F(BossTest, AnAttackLastsFiveSecondsOfGameTime) {
  for (const float scale : {1.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    Boss* boss = AwakeBoss();
    ASSERT_NE(boss, nullptr);
    ASSERT_GE(StepUntil(*boss, BossStates::ATTACK, 10), 0);
    // Set only once the attack has begun, so the settling runs at normal speed. Steps are frames
    // of real time: at 0.5 the attack takes about 600 of them, 10 s, and the cap of 1200 ends the
    // loop if the attack never stops.
    Time::SetTimeScale(scale);
    int frames = 0;
    while (AI(*boss).state == BossStates::ATTACK && frames < 1200) {
      Step();
      ++frames;
    }
    const float realSeconds = static_cast<float>(frames) / 60.0f;
    EXPECT_NEAR(realSeconds, CharacterBossInput::kAttackTime / scale, 0.1f);
    // Put back before the next boss is placed, whose settling frames would otherwise run at half
    // speed.
    Time::SetTimeScale(1.0f);
    world().Destroy(&boss->gameObject());
    Step();
  }
}

TEST_F(BossTest, AJumpOntoTheTwoMetrePlatformLandsOnIt) {
  Boss* boss = AwakeBoss();
  ASSERT_NE(boss, nullptr);
  // 600 of 1200 is the 50 % line, so the boss leaves stage 1 without having to finish its dummies
  // or take a hit.
  boss->characterData->health = 600.0f;  // the second stage at once
  Seconds(12.0f);
  EXPECT_EQ(boss->bossData->currentStage, 1);
  const glm::vec3 at = At(*boss);
  EXPECT_NEAR(at.y, 2.0f, 0.2f) << "x " << at.x << " z " << at.z;
  EXPECT_GT(at.x, 8.0f);
  EXPECT_LT(at.x, 12.0f);
}

TEST_F(BossTest, AJumpDummyCloseByStillJumpsAndThenTheStageGoesOn) {
  // Stage 1 becomes: a Jump dummy 1 m away, then the platform, then a switch.
  Dummy("Stage1/Dummy1Attack").SetName("Dummy1Jump");
  // The dummy is looked up by its new name from here on. The switch shares the Move dummy's place
  // on the platform, so one landing brings the boss to both.
  Dummy("Stage1/Dummy1Jump").transform().SetPosition({1.0f, 0.5f, 0.0f});
  Dummy("Stage1/Dummy2Move").transform().SetPosition({10.0f, 2.5f, 0.0f});
  Dummy("Stage1/Dummy3StageSwitch").transform().SetPosition({10.0f, 2.5f, 0.0f});
  PlaceHero({0.0f, 0.0f, -40.0f});
  Boss* boss = AwakeBoss();
  ASSERT_NE(boss, nullptr);
  Step(2);
  EXPECT_EQ(AI(*boss).state, BossStates::MOVE) << "a near Jump dummy is walked to, not stood at";
  bool landed = false;
  bool restarted = false;
  for (int frame = 0; frame < 600 && !restarted; ++frame) {
    Step();
    const glm::vec3 at = At(*boss);
    landed = landed || (at.x > 8.0f && std::abs(at.y - 2.0f) < 0.2f && boss->characterMotor->grounded);
    // currentDummy is 0 from the start too, so a restart counts only after the landing.
    restarted = landed && boss->bossData->currentDummy == 0;
  }
  EXPECT_TRUE(landed) << "the jump from the near dummy reaches the platform";
  EXPECT_TRUE(restarted) << "the StageSwitch starts the stage again";
}

TEST_F(BossTest, AWallWithOnlyAColliderIsJumpedAtItsHeightAndTwo) {
  Dummy("Stage1/Dummy1Attack").SetName("Dummy1Move");
  Dummy("Stage1/Dummy1Move").transform().SetPosition({-10.0f, 0.5f, 0.0f});
  PlaceHero({0.0f, 0.0f, -40.0f});
  Boss* boss = AwakeBoss();
  ASSERT_NE(boss, nullptr);
  auto* motor = boss->gameObject().GetComponent<CharacterMotor>();
  ASSERT_NE(motor, nullptr);
  float jumpHeight = 0.0f;
  for (int frame = 0; frame < 360 && jumpHeight == 0.0f; ++frame) {
    Step();
    // The height is read in the frame in which jump is set, because it is chosen for this
    // obstacle: a wall of 1.5 plus 2 gives 3.5.
    if (AI(*boss).jump) jumpHeight = motor->jumping.baseHeight;
  }
  EXPECT_FLOAT_EQ(jumpHeight, 1.5f + 2.0f);
  // Over the wall to the dummy behind it (and back, when the stage restarts).
  float furthest = At(*boss).x;
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    furthest = std::min(furthest, At(*boss).x);
  }
  EXPECT_LT(furthest, -9.0f) << "over the wall";
}

TEST_F(BossTest, AWaitEndsWithTheHeroInPlainViewInACar) {
  Dummy("Stage1/Dummy1Attack").SetName("Dummy1Wait");
  GameObject* hero = world().CreateObject("Gorvak_Prefab");
  hero->SetLayer(GameLayers::kGorvak);
  hero->transform().SetPosition({0.0f, 0.0f, 15.0f});
  auto* driver = hero->AddComponent<DriverStandIn>();
  driver->car = world().Find("BossMission1")->Find("Arena/Car");
  Scripts::Get().gorvak = driver;
  Boss* boss = AwakeBoss();
  ASSERT_NE(boss, nullptr);
  Step(5);
  EXPECT_GE(boss->bossData->currentDummy, 1) << "the boss saw the car the hero drives";

  // Behind a wall, the car is out of sight: the boss waits.
  world().Destroy(&boss->gameObject());
  Step();
  // The box stands at z 7, between the boss at the origin and the hero at z 15, and this time
  // currentDummy must still be 0 after a whole second.
  Box("Hedge", {0.0f, 2.0f, 7.0f}, {6.0f, 4.0f, 0.4f});
  Boss* second = AwakeBoss();
  ASSERT_NE(second, nullptr);
  Seconds(1.0f);
  EXPECT_EQ(AI(*second).state, BossStates::WAIT);
  EXPECT_EQ(second->bossData->currentDummy, 0);
}

TEST_F(BossTest, NothingSpawnsBeforeTheSpawnEnemiesDummy) {
  PlaceHero({0.0f, 0.0f, -12.0f});  // well within the guards' range
  Boss* boss = AwakeBoss();
  ASSERT_NE(boss, nullptr);
  const std::size_t alone = CharacterManager::Get().characterHolder->childCount();
  const Handle<Spawner> guards =
      world().Find("BossMission1")->Find("BossDummies/Stage2/Dummy1SpawnEnemies/Guards")->GetComponent<Spawner>();
  ASSERT_TRUE(guards);
  Seconds(4.0f);
  EXPECT_FALSE(guards->spawnerActive);
  EXPECT_EQ(CharacterManager::Get().characterHolder->childCount(), alone) << "stage 1 calls no guards";
  // Half health moves the boss to stage 2, whose first dummy holds the Guards spawner; six seconds
  // leave time to reach it and for the spawner to place someone.
  boss->characterData->health = 600.0f;
  Seconds(6.0f);
  EXPECT_GT(CharacterManager::Get().characterHolder->childCount(), alone) << "the dummy released the guards";
}

// A taunt clip of 2 s: off at 2 s, on again 1.5 s later, the dummy over at 5 s.
TEST_F(BossTest, ATwoSecondTauntPausesAndComesAgainUntilItsFiveSecondsAreOver) {
  Dummy("Stage1/Dummy1Attack").SetName("Dummy1Taunt");
  PlaceHero({0.0f, 0.0f, -40.0f});
  Boss* boss = AwakeBoss();
  ASSERT_NE(boss, nullptr);
  AudioSource* sound = boss->bossData->tauntSound.get();
  ASSERT_NE(sound, nullptr) << "the taunt recipe makes the clip";
  ASSERT_NEAR(sound->clip->length(), 2.0f, 0.01f);
  ASSERT_GE(StepUntil(*boss, BossStates::TAUNT, 10), 0);
  // Each call adds to the time already run, so the calls below must keep their order: 1.9 and 0.2
  // make 2.1, and 1.3 more makes 3.4. The sound is on for 2 s, off for 1.5 s, and its second run,
  // begun at 3.5 s, is cut short when the dummy ends at 5 s.
  const auto after = [&](float seconds) {
    Seconds(seconds);
    return sound->enabled();
  };
  EXPECT_TRUE(after(1.9f));
  EXPECT_FALSE(after(0.2f));  // 2.1 s
  EXPECT_FALSE(after(1.3f));  // 3.4 s
  EXPECT_TRUE(after(0.2f));   // 3.6 s
  EXPECT_EQ(AI(*boss).state, BossStates::TAUNT);
  Seconds(1.3f);  // 4.9 s
  EXPECT_EQ(boss->bossData->currentDummy, 0);
  Seconds(0.2f);  // 5.1 s
  EXPECT_EQ(boss->bossData->currentDummy, 1);
  EXPECT_FALSE(sound->enabled());
}

TEST_F(BossTest, ZelkaFiresTheRifleHerTemplateHoldsInHerRightHand) {
  Boss* boss = PlaceBoss();
  ASSERT_NE(boss, nullptr);
  GameObject* grip = GenericFunctionsScript::FindChild(&boss->gameObject(), "EnemyZelka R Hand");
  ASSERT_NE(grip, nullptr);
  int rifles = 0;
  // Two would mean that the weapon added its own model beside the one in the template; the last
  // check then ties weaponModel to that single copy.
  for (const auto& child : grip->children()) rifles += child->name() == "AK47_Prefab" ? 1 : 0;
  EXPECT_EQ(rifles, 1) << "her weapon takes the template's copy instead of adding one";
  ASSERT_TRUE(boss->weapon);
  EXPECT_EQ(boss->weapon->weaponModel.get(), grip->Find("AK47_Prefab"));
}

TEST_F(BossTest, ASecondHitInTheFrameOfDeathDoesNothing) {
  Boss* boss = AwakeBoss();
  ASSERT_NE(boss, nullptr);
  // 2000 is more than her 1200 health. No step runs before the second hit, so both fall in the
  // same frame, while the boss's object still exists.
  EXPECT_TRUE(Hit(*boss, 2000.0f));
  Animator& body = *boss->animator;
  for (int n = 1; n <= 4; ++n) body.SetBool("Hit" + std::to_string(n), false);
  EXPECT_FALSE(Hit(*boss, 50.0f));
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(body.GetBool("Hit" + std::to_string(n))) << n;
  EXPECT_TRUE(BossReport().is_null()) << "a dead boss is no more the fight's";
  // The body stays for kRemoveAfterDeath seconds; half a second more leaves room for the removal
  // itself.
  Seconds(Boss::kRemoveAfterDeath + 0.5f);
  EXPECT_EQ(world().Find("EnemyZelka_Prefab"), nullptr);
}

}  // namespace
}  // namespace gorvak::test
