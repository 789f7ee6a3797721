#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PickUpFixture.h"
#include "camera/CameraManager.h"
#include "data/DataError.h"
#include "data/GameLayers.h"
#include "data/GenericFunctionsScript.h"
#include "missions/SpawnerLinks.h"
#include "platform/core/Log.h"

namespace gorvak::test {
namespace {

const glm::vec3 kDeath(10.0f, 0.0f, 20.0f);

// Height is left out because a pickup floats above the point it was dropped at.
float Horizontal(const glm::vec3& a, const glm::vec3& b) {
  return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// Skips handles whose object is gone as well as objects waiting to be destroyed, so a pickup
// collected in the last frame no longer counts. The pointers returned hold only until their
// objects are destroyed.
std::vector<PickUp*> Live() {
  std::vector<PickUp*> found;
  for (const Handle<GameObject>& object : PickUpManager::Get().pickUps) {
    if (object && !object->IsDestroying()) found.push_back(object->GetComponent<PickUp>());
  }
  return found;
}

// What a destroyed thing leaves ------------------------------------------------

struct DropRow {
  const char* name;
  std::vector<std::string> list;
  // Passed on as the largest horizontal distance from the death position.
  float radius;
  std::size_t count;
  bool exact;                      // every pickup straight above the death position
  // These are names as the pickup itself carries them, taken from the prefab and not from the
  // entry: HealthSmall and CashSmall both use PickUpTiny and so both read "Tiny".
  std::vector<std::string> kinds;  // what may come out
};

class Drops : public PickUpFixture, public ::testing::WithParamInterface<DropRow> {};

// Twenty seeds run through each row, because one lucky draw could hide a wrong count or a pickup
// thrown too far. A list that yields a single pickup places it without scatter, which is what the
// exact rows check; with two, each has to stay within the radius.
TEST_P(Drops, LeaveWhatTheListSays) {
  const DropRow& row = GetParam();
  for (int seed = 1; seed <= 20; ++seed) {
    Random::Seed(static_cast<std::uint64_t>(seed));
    // Empties the manager's list, so that Live shows only this seed's pickups.
    PickUpManager::Get().Initialize();
    LogCapture log;
    PickUpManager::Get().AddPickUps(kDeath, row.list, row.radius);
    const std::vector<PickUp*> live = Live();
    ASSERT_EQ(live.size(), row.count) << "seed " << seed;
    for (PickUp* pickUp : live) {
      const float away = Horizontal(pickUp->transform().position(), kDeath);
      if (row.exact) {
        EXPECT_FLOAT_EQ(away, 0.0f);
      }
      // The small allowance covers float rounding for a pickup thrown right to the edge.
      EXPECT_LE(away, row.radius + 1e-4f);
      EXPECT_NE(std::find(row.kinds.begin(), row.kinds.end(), pickUp->pickUp), row.kinds.end()) << pickUp->pickUp;
    }
    // Clears the world at once, without a frame in between, before the next seed places its own.
    for (PickUp* pickUp : live) world().DestroyImmediate(&pickUp->gameObject());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, Drops,
    ::testing::Values(DropRow{"OneStraightAbove", {"HealthSmall"}, 1.0f, 1, true, {"Tiny"}},
                      DropRow{"TwoWithinOneUnit", {"HealthSmall", "CashSmall"}, 1.0f, 2, false, {"Tiny"}},
                      DropRow{"TwoWithinTheCallersRadius", {"HealthSmall", "CashSmall"}, 4.0f, 2, false, {"Tiny"}},
                      DropRow{"RandomGivesOneOfTheOthers", {"Random", "HealthBig", "Weapon"}, 1.0f, 1, true, {"Tiny"}},
                      DropRow{"EmptyListNothing", {}, 1.0f, 0, true, {}},
                      DropRow{"NoneNothing", {"None"}, 1.0f, 0, true, {}},
                      DropRow{"OnlyRandomNothing", {"Random"}, 1.0f, 0, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two hundred draws from two names leave practically no chance of missing one of them, if the draw
// is even.
TEST_F(PickUpFixture, RandomTakesEachOfTheOthersAndOnlyThem) {
  std::vector<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    // Made anew in each round because the call changes its argument: it takes "Random" out and
    // leaves the other names in their order.
    std::vector<std::string> list = {"Random", "HealthBig", "Weapon"};
    const std::string picked = PickUpManager::Get().GetRandomPickupFromList(list);
    EXPECT_EQ(list, (std::vector<std::string>{"HealthBig", "Weapon"}));
    if (std::find(seen.begin(), seen.end(), picked) == seen.end()) seen.push_back(picked);
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"HealthBig", "Weapon"}));
}

// With "Random" removed nothing is left to choose from. That is reported in the log and not
// thrown, so the caller carries on with no pickup placed.
TEST_F(PickUpFixture, AListOfOnlyRandomLogsAnError) {
  LogCapture log;
  PickUpManager::Get().AddPickUps(kDeath, {"Random"});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "holds only Random"));
  EXPECT_TRUE(Live().empty());
}

// Height and reach ---------------------------------------------------------------

struct SizeRow {
  const char* name;
  const char* type;
  bool ground;   // a floor below, its top at 0
  float height;  // above the floor, or above the position asked for
  float radius;
};

class Size : public PickUpFixture, public ::testing::WithParamInterface<SizeRow> {};

// Height and reach follow from the meshes' half diagonal. The unit cube of Parcel gives a square
// of 3 * 0.5 * 0.5 = 0.75, hence a height of sqrt(0.75) + 0.02 and a reach of 2.5 * 0.75 = 1.875;
// Wide gives 3, hence 7.5. The tiny cube's square would be only 0.03, and the expected values show
// 0.5 used in its place: sqrt(0.5) + 0.02 and 1.25.
TEST_P(Size, FloatsAndReachesByItsMeshes) {
  const SizeRow& row = GetParam();
  if (!row.ground) {
    // The frame that follows lets the physics world lose the slab, so that no floor is found below
    // the pickup.
    world().DestroyImmediate(ground_);
    Run(1);
  }
  const glm::vec3 asked(3.0f, 1.5f, -4.0f);
  GameObject* object = PickUpManager::Get().AddPickUp(row.type, asked);
  ASSERT_NE(object, nullptr);
  const PickUp* pickUp = object->GetComponent<PickUp>();
  // With a floor the requested 1.5 does not matter and the height counts from 0; without one it
  // counts from the 1.5 asked for.
  const float base = row.ground ? 0.0f : asked.y;
  EXPECT_NEAR(object->transform().position().y - base, row.height, 1e-4f);
  EXPECT_NEAR(pickUp->radius, row.radius, 1e-4f);
  EXPECT_EQ(object->layer(), GameLayers::kPickUps);
  EXPECT_EQ(object->parent(), PickUpManager::Get().pickupHolder.get());
}

INSTANTIATE_TEST_SUITE_P(Templates, Size,
                         ::testing::Values(SizeRow{"SmallOnTheGround", "Plain", true, std::sqrt(0.5f) + 0.02f, 1.25f},
                                           SizeRow{"SmallInTheAir", "Plain", false, std::sqrt(0.5f) + 0.02f, 1.25f},
                                           SizeRow{"ParcelOfOneMetre", "Parcel", true, std::sqrt(0.75f) + 0.02f,
                                                   1.875f},
                                           SizeRow{"WideOfTwoMetres", "Wide", true, std::sqrt(3.0f) + 0.02f, 7.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three kinds of absence, two outcomes. "None" asks for nothing, and Ghost has an entry whose
// prefab has no template: both return null. A type with no entry at all throws, so callers may
// test for null but must expect DataError from a misspelt name.
TEST_F(PickUpFixture, NoneAndMissingTemplatesMakeNothingAndAMissingTypeIsADataError) {
  EXPECT_EQ(PickUpManager::Get().AddPickUp("None", kDeath), nullptr);
  EXPECT_EQ(PickUpManager::Get().AddPickUp("Ghost", kDeath), nullptr);
  EXPECT_THROW(PickUpManager::Get().AddPickUp("NoSuchPickUp", kDeath), DataError);
  EXPECT_TRUE(Live().empty());
}

// The link turns the null that AddPickUp returns for Ghost and None into Failed, so a spawner can
// tell a placed pickup from one that never appeared.
TEST_F(PickUpFixture, ASpawnerCountsOnlyThePickupsReallyPlaced) {
  const SpawnerLinks links = SpawnerLinks::Default();
  EXPECT_EQ(links.addPickUp("Plain", kDeath), PlacementResult::Placed);
  EXPECT_EQ(links.addPickUp("Ghost", kDeath), PlacementResult::Failed);
  EXPECT_EQ(links.addPickUp("None", kDeath), PlacementResult::Failed);
  EXPECT_EQ(Live().size(), 1u);
}

// Collection ----------------------------------------------------------------------

enum class Way { OnFoot, ByVehicle, ByMagnet, NoHero };

struct CollectRow {
  const char* name;
  Way way;
  float distance;  // from the pickup, level with it
  int frames;
  bool collected;
};

class Collection : public PickUpFixture, public ::testing::WithParamInterface<CollectRow> {};

// Uses Forever, which never runs out, so an empty list can only mean that it was collected.
TEST_P(Collection, HappensWithinReach) {
  const CollectRow& row = GetParam();
  GameObject* object = PickUpManager::Get().AddPickUp("Forever", glm::vec3(0.0f));
  // The floating position, not the point asked for: the hero is set level with it, and the row's
  // distance is then the whole distance.
  const glm::vec3 at = object->transform().position();
  const glm::vec3 hero = at + glm::vec3(row.distance, 0.0f, 0.0f);
  if (row.way == Way::ByVehicle) {
    // The driver's own object stands 100 units off, beyond the magnet's range too, so only the
    // car's position can explain a collection.
    StandInHero* driver = AddHero(at + glm::vec3(100.0f, 0.0f, 0.0f));
    GameObject* car = world().CreateObject("Car");
    car->transform().SetPosition(hero);
    driver->vehicle = car;
  } else if (row.way != Way::NoHero) {
    AddHero(hero);
  }
  // Set in every row, so that no row depends on the switch's earlier state.
  PickUpManager::Get().pickUpMagnetActive = row.way == Way::ByMagnet;
  Run(row.frames);
  EXPECT_EQ(Live().empty(), row.collected);
}

// A tiny pickup reaches 1.25, and the rows at 1.2 and 1.3 lie just either side of it. The magnet
// pulls from 40 units but not from 60, and the pull takes time: at 30 frames the pickup is still
// on its way, and by 62 it has arrived.
INSTANTIATE_TEST_SUITE_P(Ways, Collection,
                         ::testing::Values(CollectRow{"OnFootInsideReach", Way::OnFoot, 1.2f, 2, true},
                                           CollectRow{"OnFootJustOutside", Way::OnFoot, 1.3f, 60, false},
                                           CollectRow{"ByTheVehicleHeDrives", Way::ByVehicle, 1.0f, 2, true},
                                           CollectRow{"MagnetAtFortyWithinASecond", Way::ByMagnet, 40.0f, 62, true},
                                           CollectRow{"MagnetAtFortyNotAtHalfASecond", Way::ByMagnet, 40.0f, 30, false},
                                           CollectRow{"MagnetAtSixtyNever", Way::ByMagnet, 60.0f, 120, false},
                                           CollectRow{"WithoutAHeroNever", Way::NoHero, 0.0f, 60, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares the position exactly, as even the slightest pull would be wrong here, and checks that
// the pull has not begun to count up either.
TEST_F(PickUpFixture, TheMagnetLeavesAPickupBeyondFiftyWhereItIs) {
  GameObject* object = PickUpManager::Get().AddPickUp("Forever", glm::vec3(0.0f));
  const glm::vec3 at = object->transform().position();
  AddHero(at + glm::vec3(60.0f, 0.0f, 0.0f));
  PickUpManager::Get().pickUpMagnetActive = true;
  Run(120);
  EXPECT_EQ(object->transform().position(), at);
  EXPECT_FLOAT_EQ(object->GetComponent<PickUp>()->magnetProgression, 0.0f);
}

// Life and pause -------------------------------------------------------------------

struct LifeRow {
  const char* name;
  const char* type;
  int frames;
  // Holds for the whole run of the row.
  bool paused;
  bool alive;
};

class Life : public PickUpFixture, public ::testing::WithParamInterface<LifeRow> {};

// Ten seconds are 10 * 60 = 600 frames, and the rows at 598 and 603 stand on either side of that.
// Running out must not show the effect, although Short names Spark: an effect lasts for more than
// 70 frames, so one started near frame 600 would still be counted at 603.
TEST_P(Life, RunsOutInUnpausedTimeWithoutItsEffect) {
  const LifeRow& row = GetParam();
  PickUpManager::Get().AddPickUp(row.type, glm::vec3(0.0f));
  Data::Get().pause = row.paused;
  Run(row.frames);
  EXPECT_EQ(!Live().empty(), row.alive);
  EXPECT_EQ(Count("Spark_PS"), 0u);
}

// A pickup starts its work the frame after it was made; 10 s are 600 frames.
INSTANTIATE_TEST_SUITE_P(Lives, Life,
                         ::testing::Values(LifeRow{"TenSecondsNotYetOver", "Short", 598, false, true},
                                           LifeRow{"TenSecondsOver", "Short", 603, false, false},
                                           LifeRow{"PausedItNeverAges", "Short", 1200, true, true},
                                           LifeRow{"MinusOneStaysForEver", "Forever", 1200, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The hero stands 0.5 away, well within the reach of 1.25, and the camera stands off to one side,
// so both a collection and a turn would happen if time ran. The two frames after the pause show
// that it was only the pause that held the collection back.
TEST_F(PickUpFixture, WhilePausedAPickupNeitherTurnsNorIsCollected) {
  GameObject* object = PickUpManager::Get().AddPickUp("Forever", glm::vec3(0.0f));
  AddHero(object->transform().position() + glm::vec3(0.5f, 0.0f, 0.0f));
  GameObject* camera = world().CreateObject("Camera");
  camera->transform().SetPosition(glm::vec3(20.0f, 5.0f, 0.0f));
  CameraManager::Get().activeCamera = camera;
  // Taken before any frame has run, since the first unpaused one would already turn the pickup to
  // the camera.
  const glm::quat facing = object->transform().rotation();
  Data::Get().pause = true;
  Run(30);
  EXPECT_EQ(Live().size(), 1u);
  EXPECT_EQ(object->transform().rotation(), facing);
  Data::Get().pause = false;
  Run(2);
  EXPECT_TRUE(Live().empty());
}

// The camera is level with the pickup and straight along negative x, so a pickup that faces it has
// a forward x of -1.
TEST_F(PickUpFixture, APickupTurnsToTheCamera) {
  GameObject* object = PickUpManager::Get().AddPickUp("Forever", glm::vec3(0.0f));
  GameObject* camera = world().CreateObject("Camera");
  camera->transform().SetPosition(object->transform().position() + glm::vec3(-10.0f, 0.0f, 0.0f));
  CameraManager::Get().activeCamera = camera;
  Run(2);
  EXPECT_NEAR(object->transform().forward().x, -1.0f, 1e-4f);
}

// Decisions: one collection, one end -------------------------------------------------

TEST_F(PickUpFixture, ACollectionInTheLastFrameOfItsLifeDestroysItOnceWithOneEffect) {
  GameObject* object = PickUpManager::Get().AddPickUp("Short", glm::vec3(0.0f));
  PickUp* pickUp = object->GetComponent<PickUp>();
  // One frame lasts about 0.0167 s, so 0.01 s is used up in the first step.
  pickUp->pickUpData.lifeTime = 0.01f;  // less than one frame left
  AddHero(object->transform().position());
  AnnouncementRecorder* hud = AddHud();
  Run(1);
  EXPECT_TRUE(object->IsDestroying());
  // The name is the prefab's, "Tiny", and the 0 is Short's #value.
  EXPECT_EQ(hud->announced, (std::vector<std::string>{"Tiny 0"}));
  // This frame finishes the destruction, so the object pointer is not used after it.
  Run(1);
  EXPECT_EQ(Count("Spark_PS"), 1u);
  EXPECT_TRUE(PickUpManager::Get().pickUps.empty());
}

// Both calls come before a frame is run, while the component still exists. The second must add
// neither another effect nor a change to the list.
TEST_F(PickUpFixture, ASecondDestroyChangesNothing) {
  GameObject* object = PickUpManager::Get().AddPickUp("Short", glm::vec3(0.0f));
  PickUp* pickUp = object->GetComponent<PickUp>();
  pickUp->DestroyPickup(true);
  pickUp->DestroyPickup(true);
  Run(1);
  EXPECT_EQ(Count("Spark_PS"), 1u);
  EXPECT_TRUE(PickUpManager::Get().pickUps.empty());
}

// Starting a level relies on this: pickups and a magnet left over from before must not carry on.
// The holder has to be the world's own PickUps object, since new pickups are parented to it.
TEST_F(PickUpFixture, InitializeEmptiesTheListAndSwitchesTheMagnetOff) {
  PickUpManager::Get().AddPickUp("Forever", glm::vec3(0.0f));
  PickUpManager::Get().AddPickUp("Forever", glm::vec3(5.0f, 0.0f, 0.0f));
  PickUpManager::Get().pickUpMagnetActive = true;
  ASSERT_EQ(PickUpManager::Get().pickUps.size(), 2u);
  PickUpManager::Get().Initialize();
  EXPECT_TRUE(PickUpManager::Get().pickUps.empty());
  EXPECT_FALSE(PickUpManager::Get().pickUpMagnetActive);
  EXPECT_EQ(PickUpManager::Get().pickupHolder.get(), world().Find("PickUps"));
}

// The first object is destroyed through the world and not through DestroyPickup, so the manager is
// not told and its handle simply goes empty. By the time another pickup is destroyed properly,
// that dead entry must be gone as well, leaving only the one in the middle.
TEST_F(PickUpFixture, EntriesWhoseObjectWentAreDropped) {
  GameObject* gone = PickUpManager::Get().AddPickUp("Forever", glm::vec3(0.0f));
  GameObject* kept = PickUpManager::Get().AddPickUp("Forever", glm::vec3(5.0f, 0.0f, 0.0f));
  GameObject* collected = PickUpManager::Get().AddPickUp("Forever", glm::vec3(9.0f, 0.0f, 0.0f));
  world().Destroy(gone);
  Run(1);
  collected->GetComponent<PickUp>()->DestroyPickup(false);
  ASSERT_EQ(PickUpManager::Get().pickUps.size(), 1u);
  EXPECT_EQ(PickUpManager::Get().pickUps.front().get(), kept);
}

struct EffectRow {
  const char* name;
  const char* type;
  // Part of the text of the warning.
  const char* warning;  // once, however many are collected; empty for none
  std::size_t effects;  // shown for two collections
};

class Effects : public PickUpFixture, public ::testing::WithParamInterface<EffectRow> {};

// Destroys two pickups of the same type, because the warning must come once and not once per
// collection. A missing or empty effect name must not stop the pickup from leaving the list.
TEST_P(Effects, AreShownOrSkippedAndTheCollectionGoesOn) {
  const EffectRow& row = GetParam();
  LogCapture log;
  for (float x : {0.0f, 30.0f}) {
    GameObject* object = PickUpManager::Get().AddPickUp(row.type, glm::vec3(x, 0.0f, 0.0f));
    object->GetComponent<PickUp>()->DestroyPickup(true);
  }
  // Lets the destruction finish before the effects are counted.
  Run(1);
  EXPECT_TRUE(PickUpManager::Get().pickUps.empty());
  EXPECT_EQ(Count("Spark_PS"), row.effects);
  int warnings = 0;
  // Adds one for each warning, whatever its text, so an unrelated warning also fails the row.
  for (const auto& line : log.Lines()) warnings += line.level == LogLevel::Warning;
  if (*row.warning) {
    EXPECT_TRUE(log.Contains(LogLevel::Warning, row.warning));
    EXPECT_EQ(warnings, 1);
  } else {
    EXPECT_EQ(warnings, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Names, Effects,
                         ::testing::Values(EffectRow{"NamedTemplate", "Short", "", 2},
                                           EffectRow{"None", "Plain", "", 0},
                                           EffectRow{"EmptyIsNone", "Blank", "empty effect", 0},
                                           EffectRow{"MissingTemplate", "Lost", "Effects/Nowhere_PS", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The effect object removes itself: it is still there after 70 frames, about 1.17 s, and gone by
// 75, which is 1.25 s.
TEST_F(PickUpFixture, TheEffectGoesAfterItsTime) {
  GameObject* object = PickUpManager::Get().AddPickUp("Short", glm::vec3(0.0f));
  object->GetComponent<PickUp>()->DestroyPickup(true);
  Run(70);
  EXPECT_EQ(Count("Spark_PS"), 1u);
  Run(5);
  EXPECT_EQ(Count("Spark_PS"), 0u);
}

// Rewards -------------------------------------------------------------------------

struct RewardRow {
  const char* name;
  const char* type;
  float health;
  std::vector<std::string> weapons;
  std::vector<std::string> gadgetsOwned;
  float healthAfter;
  std::vector<std::string> given;
  const char* announced;
};

class Rewards : public PickUpFixture, public ::testing::WithParamInterface<RewardRow> {};

// Calls the reward directly, with no pickup in the world and no frame run, so hero and HUD must
// have been served by the time the call returns.
TEST_P(Rewards, GiveAndAnnounce) {
  const RewardRow& row = GetParam();
  StandInHero* hero = AddHero(glm::vec3(0.0f));
  AnnouncementRecorder* hud = AddHud();
  hero->healthNow = row.health;
  hero->available = row.weapons;
  hero->gadgets = row.gadgetsOwned;
  PickUpData data;
  // Reads the value from the shared text as a placed pickup would have it, which is where the
  // number at the end of each announcement comes from.
  GenericFunctionsScript::ParseDictionaryToClass(Data::Get().Shared->At("PickUps").d().At(row.type).d(), data);
  PickUpManager::Get().PickUpReward(row.type, data);
  EXPECT_FLOAT_EQ(hero->healthNow, row.healthAfter);
  EXPECT_EQ(hero->given, row.given);
  EXPECT_EQ(hud->announced, (std::vector<std::string>{row.announced}));
}

const std::vector<std::string> kArsenal = {"DesertEagle", "Magnum", "Remington", "AK47", "Rpg"};
// Lacks only Magnet, which leaves the random choice a single possible result.
const std::vector<std::string> kFourGadgets = {"TimeFreeze", "Pigeon", "CashForKills", "RapidFire"};
const std::vector<std::string> kAllGadgets = {"TimeFreeze", "Pigeon", "Magnet", "CashForKills", "RapidFire"};

// Small health adds 10 and stops at the maximum: 50 becomes 60, while 95 would be 105 and becomes
// 100. When a weapon or gadget is given, its own name is announced in place of the type, as in
// "AK47 50"; a weapon reward with only the pistol to offer keeps the type, "Weapon 50", and a
// gadget reward with all of them owned reads "GadgetBonus 100".
INSTANTIATE_TEST_SUITE_P(
    Table, Rewards,
    ::testing::Values(
        RewardRow{"SmallHealthUpToTheTop", "HealthSmall", 95.0f, kArsenal, {}, 100.0f, {}, "HealthSmall 0"},
        RewardRow{"SmallHealthAFixedTen", "HealthSmall", 50.0f, kArsenal, {}, 60.0f, {}, "HealthSmall 0"},
        RewardRow{"BigHealthFillsUp", "HealthBig", 30.0f, kArsenal, {}, 100.0f, {}, "HealthBig 0"},
        RewardRow{
            "WeaponBeyondThePistol", "Weapon", 100.0f, {"DesertEagle", "AK47"}, {}, 100.0f, {"Weapon AK47"}, "AK47 50"},
        RewardRow{
            "WeaponWithOnlyThePistolGivesNothing", "Weapon", 100.0f, {"DesertEagle"}, {}, 100.0f, {}, "Weapon 50"},
        RewardRow{
            "ExplosiveAddsTheGrenadesAmmo", "Explosive", 100.0f, kArsenal, {}, 100.0f, {"Ammo 5"}, "Explosive 25"},
        RewardRow{
            "GadgetTheOneNotOwned", "Gadget", 100.0f, kArsenal, kFourGadgets, 100.0f, {"Gadget Magnet"}, "Magnet 100"},
        RewardRow{"GadgetWithAllOwnedIsABonus", "Gadget", 100.0f, kArsenal, kAllGadgets, 100.0f, {}, "GadgetBonus 100"},
        RewardRow{"SkinChangesTheOutfit", "SkinOlvar", 100.0f, kArsenal, {}, 100.0f, {"Skin SkinOlvar"}, "SkinOlvar 0"},
        RewardRow{"CashIsOnlyAnnounced", "CashSmall", 40.0f, kArsenal, {}, 40.0f, {}, "CashSmall 50"}),
    [](const auto& info) { return std::string(info.param.name); });

// The hero keeps all five weapons on offer through the 200 rewards, so each draw has the same four
// candidates once the pistol is left out. Every announced name must also have been given, which
// ties the HUD's text to the real gift.
TEST_F(PickUpFixture, AWeaponNeverThePistolAndEachOfTheOthers) {
  StandInHero* hero = AddHero(glm::vec3(0.0f));
  AnnouncementRecorder* hud = AddHud();
  PickUpData data;
  data.value = 50;
  for (int i = 0; i < 200; ++i) PickUpManager::Get().PickUpReward("Weapon", data);
  std::vector<std::string> names;
  for (const std::string& announced : hud->announced) {
    // An announcement reads "NAME VALUE", so the part before the space is the weapon.
    const std::string name = announced.substr(0, announced.find(' '));
    EXPECT_NE(name, "DesertEagle");
    EXPECT_NE(std::find(hero->given.begin(), hero->given.end(), "Weapon " + name), hero->given.end());
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"AK47", "Magnum", "Remington", "Rpg"}));
}

// Covers gifts that would need the hero and also "Gold", which has no entry in the shared text:
// without him each call returns quietly, and the HUD, though it is listening, hears nothing.
TEST_F(PickUpFixture, WithoutAHeroNothingIsGivenOrAnnounced) {
  AnnouncementRecorder* hud = AddHud();
  PickUpData data;
  data.value = 500;
  for (const char* type : {"HealthSmall", "Weapon", "Gadget", "Gold"}) PickUpManager::Get().PickUpReward(type, data);
  EXPECT_TRUE(hud->announced.empty());
}

// Matching is by case: "healthsmall" would raise 50 to 60 if it were taken for HealthSmall.
TEST_F(PickUpFixture, RewardNamesMatchExactly) {
  StandInHero* hero = AddHero(glm::vec3(0.0f));
  hero->healthNow = 50.0f;
  PickUpManager::Get().PickUpReward("healthsmall", PickUpData{});
  EXPECT_FLOAT_EQ(hero->healthNow, 50.0f);
  EXPECT_TRUE(hero->given.empty());
}

}  // namespace
}  // namespace gorvak::test
