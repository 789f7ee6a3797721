// The hero: bullet time and the clock it must give back, hits, death and
// the frame after it, the pigeon's rescue, falling out of the world,
// climbing into a vehicle, and the sounds his clips ask for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "characters/CharacterAnimationEventCatcher.h"
#include "characters/CharacterUserInput.h"
#include "characters/GadgetManager.h"
#include "data/GenericFunctionsScript.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/storage/PersistentStore.h"
#include "vehicles/VehicleManager.h"
#include "weapons/SoundVariants.h"
#include "weapons/WeaponManager.h"

namespace gorvak::test {
namespace {

using GorvakTest = HeroFixture;

// Dereferences whatever Input::Virtual() returns at the moment of the call. A button pressed
// through it stays down from frame to frame until the test releases it, so each test lets go of
// what it pressed.
VirtualInput& Virtual() { return *Input::Virtual(); }
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// Checks what the later tests build on: his place in Scripts, his layer, his bones, an
// input-driven controller and a living collider count of one.
TEST_F(GorvakTest, HeIsSetUpAsTheMissionExpects) {
  Gorvak& hero = PlaceHero({2, 0, 3});
  EXPECT_EQ(Scripts::Get().gorvak.get(), &hero);
  EXPECT_EQ(hero.gameObject().name(), "Gorvak_Prefab");
  EXPECT_EQ(hero.gameObject().layer(), GameLayers::kGorvak);
  EXPECT_EQ(hero.gameObject().child(1)->layer(), GameLayers::kGorvak) << "his whole tree";
  ASSERT_TRUE(hero.spine);
  EXPECT_EQ(hero.spine->name(), "Gorvak Spine1");
  EXPECT_NE(hero.gameObject().Find("Gorvak Bip"), nullptr);
  EXPECT_NE(GenericFunctionsScript::FindChild(&hero.gameObject(), "Gorvak R Hand"), nullptr);
  EXPECT_NE(dynamic_cast<CharacterUserInput*>(hero.controller.get()), nullptr);
  EXPECT_EQ(hero.currentPower, PowerManager::POWERS::None);
  EXPECT_FLOAT_EQ(hero.characterData->speed, 13.0f);
  EXPECT_FLOAT_EQ(hero.characterMotor->jumping.baseHeight, 4.0f);
  // A quarter turn left of his spawn's facing.
  const glm::vec3 forward = hero.gameObject().transform().forward();
  // PlaceHero gives the spawn a position and no rotation, and a quarter turn left of +z is -x.
  // Tests that put things ahead of him therefore place them at negative x.
  EXPECT_NEAR(forward.x, -1.0f, 1e-4f);
  EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
  // Only the capsule collides: his template has no collider of its own.
  EXPECT_EQ(hero.gameObject().GetComponentsInChildren<Collider>(true).size(), 1u);
}

// The purchase is recorded before he is placed, because the weapon name is read straight after
// placing. Only the name in his data is the magnum's: his slot still holds "DesertEagle", as
// HeStartsWithHisPistolInSlotZero checks.
TEST_F(GorvakTest, TheMagnumReplacesThePistolWhenBought) {
  GameData::Get().boughtShopItems = {"ShopItem12"};
  const Gorvak& hero = PlaceHero();
  EXPECT_EQ(hero.characterData->weapon, "Magnum");
}

// The threshold is strict, so a charge of exactly 0.1 must not start it. Each row holds the button
// for a fixed number of frames, notes when bullet time began and ended, and then checks that
// releasing the button restores the clock whatever happened before.
TEST_F(GorvakTest, BulletTimeStartsAboveATenthAndEndsWhenReleasedOrEmpty) {
  struct Row {
    const char* name;
    float charge;
    bool inVehicle;
    int heldFrames;  // with "GorvakTime" held
    bool startsAtAll;
    int endsWithinFrames;  // after it starts, still held; -1: runs all the while
  };
  // The charge drains 0.25 a second of real time: 0.11 lasts 0.4 s (24 frames).
  const Row rows[] = {
      {"exactly a tenth", 0.1f, false, 30, false, -1},
      {"just above", 0.11f, false, 40, true, 26},
      {"full", 1.0f, false, 30, true, -1},
      {"in a vehicle", 1.0f, true, 30, false, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Gorvak& hero = PlaceHero();
    hero.characterData->bulletTimeAsPercentage = row.charge;
    hero.vehicleData.isInVehicle = row.inVehicle;
    Virtual().PressButton("GorvakTime");
    // Both hold the first frame of their event and -1 until then. The button stays held after the
    // charge runs out, so the normal time scale expected after the loop also shows that the
    // refilling charge has not started it again.
    int started = -1, ended = -1;
    for (int frame = 0; frame < row.heldFrames; ++frame) {
      // Refilling while off would lift 0.1 past a tenth: hold the charge.
      if (!row.startsAtAll) hero.characterData->bulletTimeAsPercentage = row.charge;
      Step();
      if (hero.isInBulletTime && started < 0) started = frame;
      if (started >= 0 && !hero.isInBulletTime && ended < 0) ended = frame;
    }
    EXPECT_EQ(started >= 0, row.startsAtAll);
    if (row.startsAtAll) {
      // A row without an end must still be slowed after its last held frame. At 60 frames a
      // second, 30 frames cost a full charge only 0.125, which leaves plenty.
      EXPECT_FLOAT_EQ(Time::timeScale(), row.endsWithinFrames < 0 ? 0.1f : 1.0f);
      if (row.endsWithinFrames >= 0) {
        ASSERT_GE(ended, 0);
        EXPECT_LE(ended - started, row.endsWithinFrames);
        // The end is checked as a window rather than one exact frame: with 26 in the table, 22 to
        // 26 frames pass.
        EXPECT_GE(ended - started, row.endsWithinFrames - 4);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
      } else {
        // The fixed step shrinks with the time scale, 0.02 * 0.1 = 0.002, so physics still takes
        // the same number of steps per second of real time while the game runs slowly.
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.002f);
      }
    } else {
      EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    }
    Virtual().ReleaseButton("GorvakTime");
    // Input needs two frames to take effect: the controller reads the button in one and the hero
    // acts on it in the next.
    Step(2);
    EXPECT_FALSE(hero.isInBulletTime) << "released, it ends";
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    // Every row places its own hero, so the old one is destroyed and a frame is run before the
    // next row starts.
    world().Destroy(&hero.gameObject());
    Step();
  }
}

// Leaving bullet time must do nothing unless he is in it. If it simply wrote 1.0, any other slow
// motion would be cut short by a stray call.
TEST_F(GorvakTest, ExitingBulletTimeLeavesAnotherClockAlone) {
  Gorvak& hero = PlaceHero();
  // A cinematic shot slows the clock itself; the hero is not in bullet time.
  Time::SetTimeScale(0.3f);
  hero.ExitBulletTime();
  Step(5);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
  // PlaceHero chose these camera settings, and the call must leave them in place as well.
  EXPECT_EQ(CameraManager::Get().activeCameraData->settings, "Gorvak");
}

TEST_F(GorvakTest, KilledInBulletTimeTheClockIsNormalAndHeIsGone) {
  Gorvak& hero = PlaceHero();
  // Taken before he dies, because the hero reference dangles once his behaviour is destroyed in
  // the next frame, while his game object lives on and can still be inspected.
  GameObject& body = hero.gameObject();
  hero.EnterBulletTime();
  ASSERT_FLOAT_EQ(Time::timeScale(), 0.1f);
  // Damage returns true when this hit kills. The clock and Scripts are checked before any frame
  // runs, so both must be put right inside the call itself and not by a later update that a dead
  // hero would no longer get.
  EXPECT_TRUE(hero.Damage(Shot(150.0f), HitData{}));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_FALSE(hero.isInBulletTime);
  EXPECT_TRUE(hero.characterData->playerDead);
  EXPECT_FALSE(Scripts::Get().gorvak) << "nobody reaches a dead hero";
  Step();
  EXPECT_FALSE(hero_) << "his behaviour is gone";
  // What steered him is removed and what lets the body lie in the world is present. A living hero
  // has one collider, his capsule, so the box is part of the change from hero to corpse.
  EXPECT_EQ(body.GetComponent<CharacterMotor>(), nullptr);
  EXPECT_EQ(body.GetComponent<CharacterController>(), nullptr);
  EXPECT_EQ(body.GetComponent<CharacterUserInput>(), nullptr);
  EXPECT_NE(body.GetComponent<CharacterAnimationEventCatcher>(), nullptr);
  EXPECT_NE(body.GetComponent<Rigidbody>(), nullptr);
  EXPECT_NE(body.GetComponent<BoxCollider>(), nullptr);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// Both hits land without a Step between them, while his behaviour still exists and can be called.
// Two bullets in one frame can do this, and the second must not take health, play sounds or report
// another kill.
TEST_F(GorvakTest, ASecondHitInTheFrameOfDeathChangesNothing) {
  Gorvak& hero = PlaceHero();
  Step(30);  // the sounds of set-up are over
  ASSERT_TRUE(hero.Damage(Shot(100.0f), HitData{}));
  // Health and sound counts are recorded after the killing hit, so the comparisons below measure
  // the second hit alone.
  const float health = hero.characterData->health;
  const int hitSounds = Playing("GorvakHit");
  const int deathSounds = Playing("GorvakDeath");
  EXPECT_EQ(deathSounds, 1);
  // False although he is dead: the result says whether this hit killed him, so a caller that
  // counts kills counts him once.
  EXPECT_FALSE(hero.Damage(Shot(30.0f), HitData{}));
  EXPECT_FLOAT_EQ(hero.characterData->health, health) << "no damage";
  EXPECT_EQ(Playing("GorvakHit"), hitSounds) << "no hit sound";
  EXPECT_EQ(Playing("GorvakDeath"), deathSounds);
  EXPECT_TRUE(hero.characterData->playerDead) << "still dead";
  EXPECT_EQ(hero.GetImpactType(30.0f), "EnemyDie");
}

// He starts with 100 health, so 99 leaves him alive with 1 and 100 kills. God mode protects his
// health only: the row with 500 damage still expects the hit sound and the flinch.
TEST_F(GorvakTest, AHitHurtsFlinchesAndSoundsUnlessItKills) {
  struct Row {
    const char* name;
    bool godMode;
    float damage;
    bool kills;
    float health;  // after
  };
  const Row rows[] = {
      {"a graze", false, 10.0f, false, 90.0f},
      {"all but the last point", false, 99.0f, false, 1.0f},
      {"exactly lethal", false, 100.0f, true, 0.0f},
      {"god mode", true, 500.0f, false, 100.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GameData::Get().godMode = row.godMode;
    Gorvak& hero = PlaceHero();
    // Lets the sounds of set-up finish, so that none of them ends between the two counts and hides
    // the new hit sound.
    Step(40);
    const int before = Playing("GorvakHit");
    EXPECT_EQ(hero.Damage(Shot(row.damage), HitData{}), row.kills);
    EXPECT_FLOAT_EQ(hero.characterData->health, row.health);
    // Despite its name the percentage is a fraction from 0 to 1: 90 health gives 0.9.
    EXPECT_FLOAT_EQ(hero.characterData->healthAsPercentage, row.health / 100.0f);
    EXPECT_EQ(hero.characterData->playerDead, row.kills);
    if (!row.kills) {
      EXPECT_EQ(Playing("GorvakHit"), before + 1);
      // Passes for any state whose name begins with "Hit". No frame runs after Damage, so the
      // animator must have changed state within the call.
      EXPECT_EQ(hero.animator->CurrentStateName(0).rfind("Hit", 0), 0u) << hero.animator->CurrentStateName(0);
    }
    // The flag is global and outlives the hero, so it is cleared before the next row.
    GameData::Get().godMode = false;
    world().Destroy(&hero.gameObject());
    Step();
  }
}

// With the pigeon a lethal hit returns false, refills his health to 100 and lifts him, all within
// Damage. In the open he rises 100 m from where he stood; under a roof he stops 2 m below its
// underside.
TEST_F(GorvakTest, ThePigeonRescuesToJustBelowWhatIsAbove) {
  struct Row {
    const char* name;
    bool roof;
    float height;  // where he ends up: that high, or that much higher in the open
  };
  const Row rows[] = {
      {"open sky", false, 100.0f},
      {"under a roof at 12 m", true, 10.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GameObject* roof = nullptr;
    if (row.roof) {
      roof = world().CreateObject("Roof");
      // The box is 1 m thick, so a centre at 12.5 puts its underside at 12, and he is expected at
      // 10.
      roof->transform().SetPosition({0, 12.5f, 0});
      roof->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    }
    Gorvak& hero = PlaceHero();
    hero.AddGadget(GadgetManager::GADGETS::Pigeon);
    // Measured after his first frame, since the open-sky height is relative to where he really
    // stands and not to the spawn position.
    const float y = hero.gameObject().transform().position().y;
    EXPECT_FALSE(hero.Damage(Shot(250.0f), HitData{}));
    EXPECT_FALSE(hero.characterData->playerDead);
    EXPECT_FLOAT_EQ(hero.characterData->health, 100.0f);
    const float expected = row.roof ? row.height : y + row.height;
    EXPECT_NEAR(hero.gameObject().transform().position().y, expected, 0.05f);
    // It stays owned: the next lethal hit is rescued too.
    EXPECT_FALSE(hero.Damage(Shot(250.0f), HitData{}));
    world().Destroy(&hero.gameObject());
    if (roof) world().Destroy(roof);
    Step();
  }
}

// The point he falls from differs from the spawn in x and z too, so merely lifting him back above
// the floor would not pass. The floor's top is at 0, which makes any height above -1 count as back
// on it.
TEST_F(GorvakTest, FallingOutOfTheWorldPutsHimBackOnHisSpawn) {
  Gorvak& hero = PlaceHero({5, 0, 7});
  hero.gameObject().transform().SetPosition({40, -26, 40});
  Step(2);
  const glm::vec3 position = hero.gameObject().transform().position();
  EXPECT_NEAR(position.x, 5.0f, 0.1f);
  EXPECT_NEAR(position.z, 7.0f, 0.1f);
  EXPECT_GT(position.y, -1.0f);
}

// A vehicle as the hero sees one: a collider on the vehicles' layer and a
// behaviour that lets the driver in, hiding him as every vehicle does.
class StandInCar : public Behaviour {
 public:
  // Counts calls, so the test can tell one entry from none and from a repeated one while "Use" is
  // held for two frames.
  int entered = 0;

 protected:
  void DefineOperations(Operations& ops) override {
    // The operation is reached by its name and receives the driver's name, by which he is looked
    // up in the world. Changing this text would leave the hero's call without a receiver.
    ops.Define("EnterVehicle", [this](std::string_view driver) {
      ++entered;
      if (GameObject* hero = World::Current().Find(driver)) hero->SetActive(false);
    });
  }
};

// The reach lies between 2.4 and 2.6 m, measured to the car's surface and not to its centre. Out
// of reach, "Use" must leave bullet time running.
TEST_F(GorvakTest, UseBesideAVehicleInBulletTimeEndsBulletTimeAndEntersIt) {
  struct Row {
    const char* name;
    float distance;  // from the hero to the car's near face
    bool enterable;
  };
  const Row rows[] = {
      {"at reach", 2.4f, true},
      {"just beyond reach", 2.6f, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GameObject* car = world().CreateObject("Car_Prefab");
    car->SetLayer(GameLayers::kVehicles);
    // Ahead of him (he faces -x after his spawn turn), on screen: the view
    // looks where he faces.
    car->transform().SetPosition({-(row.distance + 1.0f), 1.0f, 0});
    car->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    auto* behaviour = car->AddComponent<StandInCar>();
    // Listed before the frame below, in which he looks for a vehicle he can enter.
    VehicleManager::Get().vehicles = {car};
    Gorvak& hero = PlaceHero();
    Step();
    EXPECT_EQ(hero.vehicleData.canEnterVehicle, row.enterable);
    if (row.enterable) {
      // The name he keeps is the object's name without "_Prefab".
      EXPECT_EQ(hero.vehicleData.name, "Car");
      EXPECT_EQ(hero.vehicleData.vehicle.get(), car);
    }
    Virtual().PressButton("GorvakTime");  // held all along
    Step(2);
    ASSERT_TRUE(hero.isInBulletTime);
    Virtual().PressButton("Use");
    Step(2);
    Virtual().ReleaseButton("Use");
    Step();
    EXPECT_EQ(behaviour->entered, row.enterable ? 1 : 0);
    EXPECT_EQ(hero.vehicleData.isInVehicle, row.enterable);
    // The bullet time button is still down here. Inside a vehicle that must not start it again, so
    // the entered row stays at normal speed.
    EXPECT_EQ(hero.isInBulletTime, !row.enterable);
    EXPECT_FLOAT_EQ(Time::timeScale(), row.enterable ? 1.0f : 0.1f);
    Virtual().ReleaseButton("GorvakTime");
    // No frame runs between the release and his removal, so he would not act on it; the explicit
    // call gives the clock back. In the row where he entered the car it has nothing to do.
    hero.ExitBulletTime();
    // Emptied before the car is destroyed, so the list does not outlive what it names.
    VehicleManager::Get().vehicles.clear();
    world().Destroy(car);
    world().Destroy(&hero.gameObject());
    Step();
  }
}

// A vehicle hides him by switching his object off, so switching it on again is his way out. That
// must clear isInVehicle even when his input is blocked, for instance by a cutscene, whereas the
// weapon is stored only when input is allowed.
TEST_F(GorvakTest, SwitchedOnAgainAfterARideHeIsOnFootWhateverHisInput) {
  struct Row {
    bool allowInput;
    bool weaponShown;  // his weapon's bool set again, and kept for the next start
  };
  for (const Row row : {Row{true, true}, Row{false, false}}) {
    SCOPED_TRACE(row.allowInput);
    Gorvak& hero = PlaceHero();
    hero.vehicleData.isInVehicle = true;
    hero.gameObject().SetActive(false);  // a vehicle takes him over
    hero.AllowInput(row.allowInput);
    // With the key gone, a value found afterwards can only have been written while he was switched
    // on. A missing key reads as an empty string, which is what the second row expects.
    PersistentStore::DeleteKey("#WeaponType");
    hero.gameObject().SetActive(true);
    EXPECT_FALSE(hero.vehicleData.isInVehicle);
    EXPECT_EQ(PersistentStore::GetString("#WeaponType"), row.weaponShown ? "DesertEagle" : "");
    world().Destroy(&hero.gameObject());
    Step();
  }
}

TEST_F(GorvakTest, FiringWithAutoAimTurnsHimOntoTheEnemyOnce) {
  struct Row {
    const char* name;
    bool mobile;   // auto-aim is on exactly on phones
    float across;  // the enemy's offset to the right of the camera's line at 20 m
    float turn;    // degrees he turns in the frame he first fires
  };
  const Row rows[] = {
      {"a phone, enemy a little right", true, 0.3f, glm::degrees(std::atan(0.3f / 20.0f))},
      {"a phone, enemy a little left", true, -0.3f, -glm::degrees(std::atan(0.3f / 20.0f))},
      {"a phone, enemy outside the cone", true, 1.5f, 0.0f},
      {"desktop", false, 0.3f, 0.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GameData::Get().mobile = row.mobile;
    Gorvak& hero = PlaceHero();
    Step(5);
    // A level camera over his shoulder, held so between the frames.
    GameObject& camera = *CameraManager::Get().activeCamera;
    const glm::vec3 forward = hero.gameObject().transform().forward();
    // The horizontal right of a direction in a left-handed world with y up: facing (-1, 0, 0) it
    // gives (0, 0, 1).
    const glm::vec3 right(forward.z, 0.0f, -forward.x);
    const glm::vec3 eye = hero.gameObject().transform().position() + glm::vec3(0, 1.8f, 0) - forward * 3.0f;
    // Called before each of the two frames, because the camera may move during a frame and the
    // expected angle holds only for this exact pose.
    const auto holdCamera = [&] { camera.transform().SetPositionAndRotation(eye, glm::quatLookAtLH(forward, kUp)); };
    GameObject* enemy = world().CreateObject("Suit", CharacterManager::Get().characterHolder.get());
    // Half a metre below the camera's line. The drop does not affect the expected result, which is
    // a turn about the vertical axis alone.
    enemy->transform().SetPosition(eye + forward * 20.0f + right * row.across - kUp * 0.5f);
    enemy->AddComponent<Character>()->type = "EnemySuit";
    Virtual().PressButton("Fire1");
    holdCamera();
    Step();  // the controller reads the trigger
    // Taken after the first frame, so only the turn made in the frame he fires is measured.
    const glm::vec3 before = hero.gameObject().transform().forward();
    holdCamera();
    Step();  // the hero acts on it
    const glm::vec3 after = hero.gameObject().transform().forward();
    // Positive: turned to his right (clockwise seen from above).
    const float turned = glm::degrees(std::atan2(glm::cross(before, after).y, glm::dot(before, after)));
    EXPECT_NEAR(turned, row.turn, 0.05f);
    Virtual().ReleaseButton("Fire1");
    GameData::Get().mobile = false;
    world().Destroy(enemy);
    world().Destroy(&hero.gameObject());
    Step();
  }
}

// "Name_N" stands for Name1 up to Name(N - 1), so _5 allows four sounds. Counts of 2, 1 and 0 all
// fall back to Name1, a name without an underscore is used as it is, and a count that is not a
// number returns the whole name with a warning.
TEST_F(GorvakTest, AnimationEventsPlayOneOfTheNumberedSounds) {
  struct Row {
    const char* event;
    std::vector<std::string> allowed;
    bool malformed;
  };
  const Row rows[] = {
      {"GorvakStep_5", {"GorvakStep1", "GorvakStep2", "GorvakStep3", "GorvakStep4"}, false},
      {"GorvakBodyFall", {"GorvakBodyFall"}, false},
      {"GorvakStep_2", {"GorvakStep1"}, false},
      {"GorvakStep_1", {"GorvakStep1"}, false},
      {"GorvakStep_0", {"GorvakStep1"}, false},
      {"GorvakStep_x", {"GorvakStep_x"}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.event);
    // A fresh object for each row, since it remembers what it has warned about: 40 picks of the
    // malformed name must log one warning.
    SoundVariants variants("[Test]");
    LogCapture log;
    // The draw is random, so it is repeated to give a wrong name a good chance to appear. It does
    // not prove that every allowed sound comes up.
    for (int draw = 0; draw < 40; ++draw) {
      const std::string name = variants.Pick(row.event);
      EXPECT_NE(std::find(row.allowed.begin(), row.allowed.end(), name), row.allowed.end()) << name;
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), row.malformed ? 1 : 0);
  }
  // The hero warns once about a name he cannot split.
  Gorvak& hero = PlaceHero();
  // Starts after he is placed, so warnings from his set-up are not counted.
  LogCapture log;
  hero.PlaySFX("GorvakStep_x");
  hero.PlaySFX("GorvakStep_x");
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  hero.PlaySFX("GorvakStep_5");
  // The prefix would also match a clip called "GorvakStep_x", so a count of one shows that the two
  // malformed calls played nothing.
  EXPECT_EQ(Playing("GorvakStep"), 1);
}

}  // namespace
}  // namespace gorvak::test

namespace gorvak::test {
namespace {

using GorvakWeaponsTest = HeroFixture;
using W = WeaponManager::WEAPONS;

// Lists every slot in order, empty ones as "None", so a comparison checks positions as well as
// contents. No slot may be null: an empty one holds a placeholder weapon.
std::vector<std::string> Owned(const Gorvak& hero) {
  std::vector<std::string> owned;
  for (const auto& slot : hero.weapons) owned.push_back(slot->type);
  return owned;
}

// He has four slots however few weapons he owns; amountOfWeapons counts the owned ones only.
TEST_F(GorvakWeaponsTest, HeStartsWithHisPistolInSlotZero) {
  struct Row {
    std::vector<std::string> bought;
    std::vector<std::string> slots;
  };
  const Row rows[] = {
      {{}, {"DesertEagle", "None", "None", "None"}},
      {{"ShopItem12"}, {"DesertEagle", "None", "None", "None"}},  // the magnum plays as the pistol
  };
  for (const Row& row : rows) {
    GameData::Get().boughtShopItems = row.bought;
    // Run again after the purchases change and before he is placed, so that the slots he gets
    // match what was bought.
    WeaponManager::Get().Initialize();
    Gorvak& hero = PlaceHero();
    EXPECT_EQ(Owned(hero), row.slots);
    EXPECT_EQ(hero.amountOfWeapons, 1);
    EXPECT_EQ(hero.weapon, hero.weapons[0].get());
    ASSERT_TRUE(hero.weapon->initialized);
    EXPECT_NE(hero.explosive, nullptr);
    EXPECT_TRUE(hero.explosive->initialized());
    world().Destroy(&hero.gameObject());
    Step();
  }
}

// Shipped data names a weapon that has a slot, so the test edits his entry in memory. A bad name
// must cost one error and leave him armed with the first slot, not without a weapon.
TEST_F(GorvakWeaponsTest, AStartWeaponWithoutASlotIsReportedAndTheFirstSlotIsTaken) {
  struct Row {
    const char* weapon;  // his entry's start weapon
    W inHand;
    bool reported;
  };
  const Row rows[] = {
      {"AK47", W::AK47, false},
      {"Magnum", W::DesertEagle, true},   // not bought: the pistol holds its slot
      {"Bazooka", W::DesertEagle, true},  // no such weapon at all
  };
  const std::string globals = ReadTestFile(Paths::AssetsDir() + "/Texts/Globals.txt");
  const std::string shared = ReadTestFile(Paths::AssetsDir() + "/SharedData.txt");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.weapon);
    std::string changed = shared;
    // The inner search finds his entry first, so another character's identical weapon is not
    // changed. If either text is missing the result is npos, and the assertion stops the test
    // before the replacement.
    const std::size_t at = changed.find("#weapon:DesertEagle", changed.find("\nGorvak [#prefab:"));
    ASSERT_NE(at, std::string::npos);
    changed.replace(at, std::string("#weapon:DesertEagle").size(), std::string("#weapon:") + row.weapon);
    Data::Get().Initialize(globals, changed);
    // The data must be loaded first and the weapon manager set up on it next; only then can he be
    // placed.
    WeaponManager::Get().Initialize();
    LogCapture log;
    Gorvak& hero = PlaceHero();
    EXPECT_EQ(hero.currentWeapon, row.inHand);
    ASSERT_NE(hero.weapon, nullptr);
    EXPECT_EQ(hero.weapon->type, EnumName(row.inHand));
    EXPECT_TRUE(hero.weapon->initialized);
    const auto& slots = WeaponManager::Get().availableWeapons;
    const auto slot = std::find(slots.begin(), slots.end(), EnumName(row.inHand));
    ASSERT_NE(slot, slots.end());
    // His weapons run parallel to availableWeapons: a kind's index in one is its index in the
    // other.
    EXPECT_EQ(hero.weapon, hero.weapons[static_cast<std::size_t>(slot - slots.begin())].get());
    EXPECT_EQ(log.Contains(LogLevel::Error, std::string(row.weapon) + " has no slot"), row.reported);
    EXPECT_EQ(log.Count(LogLevel::Error), row.reported ? 1 : 0);
    Step(5);
    EXPECT_TRUE(hero_) << "he plays on";
    world().Destroy(&hero.gameObject());
    Step();
  }
}

// On the desktop switching stops at either end, while on a phone "next" wraps to the first slot.
// Empty slots are passed over, and the sound plays only when the weapon in hand really changes.
TEST_F(GorvakWeaponsTest, SwitchingGoesUpAndDownTheOwnedSlots) {
  struct Row {
    const char* name;
    bool mobile;
    std::vector<W> owned;  // added in this order after the pistol
    W start;               // in hand before the switch
    bool next;             // else previous
    W after;
    bool sound;
  };
  const Row rows[] = {
      {"next on the last slot, desktop", false, {W::AK47}, W::AK47, true, W::AK47, false},
      {"next on the last owned slot", false, {W::Rpg}, W::Rpg, true, W::Rpg, false},
      {"next wraps on a phone", true, {W::Remington}, W::Remington, true, W::DesertEagle, true},
      {"next skips an empty slot", false, {W::AK47}, W::DesertEagle, true, W::AK47, true},
      {"previous on slot 0", false, {W::AK47}, W::DesertEagle, false, W::DesertEagle, false},
      {"previous skips an empty slot", false, {W::Rpg}, W::Rpg, false, W::DesertEagle, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GameData::Get().mobile = row.mobile;
    WeaponManager::Get().Initialize();
    Gorvak& hero = PlaceHero();
    // Taking a new weapon puts it in his hand, so the loop below walks back down to the starting
    // one. It ends only if that weapon is owned and lies at or below the one in hand.
    for (const W kind : row.owned) hero.AddWeapon(kind);
    while (hero.currentWeapon != row.start) hero.PreviousWeapon();
    Step(40);  // the switch sounds of the set-up are over
    const int before = Playing("GorvakSwitchWeapon");
    if (row.next) {
      hero.NextWeapon();
    } else {
      hero.PreviousWeapon();
    }
    EXPECT_EQ(hero.currentWeapon, row.after);
    EXPECT_EQ(hero.weapon->type, EnumName(row.after));
    EXPECT_EQ(Playing("GorvakSwitchWeapon"), before + (row.sound ? 1 : 0));
    GameData::Get().mobile = false;
    world().Destroy(&hero.gameObject());
    Step();
  }
}

// A second pickup adds one load to the weapon already in its slot and changes neither the weapon
// in hand nor the count.
TEST_F(GorvakWeaponsTest, APickupOfAnOwnedWeaponRefillsItAndANewOneIsTaken) {
  Gorvak& hero = PlaceHero();
  hero.AddWeapon(W::Remington);
  EXPECT_EQ(hero.currentWeapon, W::Remington);
  EXPECT_EQ(hero.amountOfWeapons, 2);
  // Refers to the weapon in its slot, so it can still be read after he has switched to the pistol.
  Weapon& shotgun = *hero.weapon;
  const int load = shotgun.ammo;
  hero.PreviousWeapon();
  ASSERT_EQ(hero.currentWeapon, W::DesertEagle);
  hero.AddWeapon(W::Remington);
  EXPECT_EQ(shotgun.ammo, 2 * load) << "one more load";
  EXPECT_EQ(hero.currentWeapon, W::DesertEagle) << "no switch";
  EXPECT_EQ(hero.amountOfWeapons, 2);
}

// With three weapons owned he must fall back to the shotgun, the nearest below, and not to the
// pistol. The emptied slot turns into "None" in place, so the other weapons keep their positions.
TEST_F(GorvakWeaponsTest, TheLastBulletDropsTheWeaponForTheNextOneBelow) {
  Gorvak& hero = PlaceHero();
  hero.AddWeapon(W::Remington);
  hero.AddWeapon(W::AK47);
  ASSERT_EQ(hero.currentWeapon, W::AK47);
  hero.weapon->ammo = 1;
  Virtual().PressButton("Fire1");
  // The trigger stays down long after the single bullet is gone, so the switch has to survive
  // continued firing.
  Step(30);
  Virtual().ReleaseButton("Fire1");
  Step();
  EXPECT_EQ(hero.currentWeapon, W::Remington);
  EXPECT_EQ(Owned(hero), (std::vector<std::string>{"DesertEagle", "Remington", "None", "None"}));
  EXPECT_EQ(hero.amountOfWeapons, 2);
}

TEST_F(GorvakWeaponsTest, AnEmptyLastWeaponNeverStopsHisStep) {
  Gorvak& hero = PlaceHero();
  // Nothing below to fall back on: the pistol's slot itself runs dry.
  hero.weapon->unlimitedAmmo = false;
  // One bullet left and no unlimited ammo: the first shot empties the only weapon he owns.
  hero.weapon->ammo = 1;
  Virtual().PressButton("Fire1");
  Virtual().SetAxis("Vertical", 1.0f);
  LogCapture log;
  const glm::vec3 start = hero.gameObject().transform().position();
  // Runs on well past the last shot, since the risk lies in the frames that follow, when he moves
  // and fires with a placeholder in hand. At a speed of 13 the 3 m asked for below leave ample
  // room for his start.
  Step(60);
  EXPECT_EQ(hero.weapon->type, "None") << "the placeholder is in hand";
  EXPECT_EQ(hero.amountOfWeapons, 0);
  EXPECT_GT(glm::length(hero.gameObject().transform().position() - start), 3.0f) << "he still runs";
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  Virtual().ReleaseButton("Fire1");
  Virtual().ClearAxis("Vertical");
}

// The models are collected before he dies, by handle, so the test can tell a weapon that was
// dropped from one that was destroyed. He owns two, the pistol and the one added here;
// placeholders are skipped.
TEST_F(GorvakWeaponsTest, KillingHimDropsEveryOwnedWeapon) {
  Gorvak& hero = PlaceHero();
  hero.AddWeapon(W::Rpg);
  std::vector<Handle<GameObject>> models;
  for (const auto& slot : hero.weapons) {
    if (slot->initialized) models.push_back(slot->weaponModel);
  }
  ASSERT_EQ(models.size(), 2u);
  hero.Damage(Shot(1000.0f), HitData{});
  for (const Handle<GameObject>& model : models) {
    // The model must still exist and no longer hang below him, so that it can fall on its own.
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->IsChildOf(hero.gameObject())) << "it falls away";
  }
}

}  // namespace
}  // namespace gorvak::test

namespace gorvak::test {
namespace {

using GorvakSkinTest = HeroFixture;

// The body is coloured by a strip with one texel for each colour name. Loading a skin gives him
// his own material with that strip; a skin that cannot be loaded must leave his material untouched
// and report the path.
TEST_F(GorvakSkinTest, ASkinRecoloursHisOwnBodyByColourName) {
  struct Row {
    const char* skin;
    bool loads;
    Color torso;  // the strip's texel for the torso
  };
  const Row rows[] = {
      {"SkinBrask", true, Color(0.72f, 0.62f, 0.42f, 1.0f)},
      {"SkinHaldo", true, Color(0.88f, 0.89f, 0.90f, 1.0f)},
      {"SkinNowhere", false, Color(0.0f)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.skin);
    Gorvak& hero = PlaceHero();
    auto* body = hero.gameObject().GetComponentInChildren<SkinnedMeshRenderer>(true);
    ASSERT_NE(body, nullptr);
    // Kept to compare against: characters that share this material would all change colour if a
    // skin were written into it.
    const MaterialPtr shared = body->sharedMaterial();
    LogCapture log;
    hero.ChangeSkin(row.skin);
    if (!row.loads) {
      EXPECT_TRUE(log.Contains(LogLevel::Error, "[Gorvak] Could not load the new skin! Check the path and the file."));
      EXPECT_TRUE(log.Contains("Textures/Gorvak/GorvakSkinNowhere_Texture"));
      EXPECT_EQ(body->sharedMaterial(), shared) << "nothing changes";
      EXPECT_EQ(body->sharedMaterial()->mainTexture, nullptr);
    } else {
      EXPECT_EQ(log.Count(LogLevel::Error), 0);
      EXPECT_NE(body->sharedMaterial(), shared) << "his own copy of the material";
      EXPECT_EQ(shared->mainTexture, nullptr) << "the shared one stays as it was";
      const TexturePtr& strip = body->sharedMaterial()->mainTexture;
      ASSERT_NE(strip, nullptr);
      const std::vector<std::string> palette = {"arms", "belt", "feet", "hair", "legs", "skin", "torso"};
      ASSERT_EQ(strip->width(), static_cast<int>(palette.size()));
      // The names are in alphabetical order, so the torso is the last of the seven texels, index
      // 6.
      const Color torso = strip->image().At(6, 0);
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(torso[c], row.torso[c], 0.01f);
      // Every vertex reads the middle of its colour's texel, and is white.
      const Mesh& mesh = *body->sharedMesh();
      ASSERT_EQ(mesh.uv().size(), mesh.vertices().size());
      for (const glm::vec2& uv : mesh.uv()) {
        // Undoes the mapping uv.x = (index + 0.5) / 7. For the torso that is 6.5 / 7, about 0.929,
        // which gives 6 again. Aiming at the middle keeps filtering from mixing in a neighbour's
        // colour.
        const float texel = uv.x * static_cast<float>(palette.size()) - 0.5f;
        EXPECT_NEAR(texel, std::round(texel), 1e-4f);
      }
      // The texture is multiplied by the vertex colour, so anything but white would tint the skin.
      EXPECT_EQ(mesh.colors().front(), Color(1.0f));
    }
    world().Destroy(&hero.gameObject());
    Step();
  }
}

}  // namespace
}  // namespace gorvak::test
