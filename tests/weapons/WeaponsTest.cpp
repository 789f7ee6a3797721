// Hand weapons: set-up from their entries, the cadence of shots and bursts,
// ammunition, spread, the shop items that change them, and the weapons that
// cannot fire (a model without a muzzle, a placeholder in an empty slot).

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HandWeaponFixture.h"
#include "camera/CameraManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerFile.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/ResourceStore.h"
#include "weapons/WeaponFactory.h"

namespace gorvak::test {
namespace {

using WeaponsTest = HandWeaponFixture;

// An aim 20 m ahead of the owner that hit something.
HitData AimAhead() {
  // The record names no object: gameObject stays empty, while result, point and distance are set
  // by hand. That is enough for a weapon to turn its shot towards the point.
  HitData hit;
  hit.result = true;
  hit.position = glm::vec3(0.3f, 1.4f, 20.0f);
  hit.distance = 20.0f;
  return hit;
}

// --- the slots ---------------------------------------------------------

struct SlotCase {
  const char* name;
  // Put into the game data before the manager is initialised, since the slots are chosen then.
  std::vector<std::string> bought;
  // The expected weapons in slot order; the order is compared as well as the names.
  std::vector<std::string> slots;
};

class WeaponSlotsTest : public HandWeaponFixture, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(WeaponSlotsTest, TheMagnumItemDecidesWhichPistolTheHeroCarries) {
  GameData::Get().boughtShopItems = GetParam().bought;
  // Switched on beforehand so that the check below proves Initialize clears it, and does not
  // merely find it off.
  WeaponManager::Get().rapidFire = true;
  WeaponManager::Get().Initialize();
  EXPECT_EQ(WeaponManager::Get().availableWeapons, GetParam().slots);
  EXPECT_FALSE(WeaponManager::Get().rapidFire);
  // Slots count from 0, and the pistol is the one slot that changes, so the rifle is at 2 in each
  // case.
  EXPECT_EQ(WeaponManager::Get().SlotOf("AK47"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Items, WeaponSlotsTest,
    ::testing::Values(SlotCase{"NothingBought", {}, {"DesertEagle", "Remington", "AK47", "Rpg"}},
                      SlotCase{"Magnum", {"ShopItem12"}, {"Magnum", "Remington", "AK47", "Rpg"}},
                      SlotCase{"OtherItems", {"ShopItem2", "ShopItem3"}, {"DesertEagle", "Remington", "AK47", "Rpg"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- set-up of every shipped kind -----------------------------------------

struct KindCase {
  // The name given to the factory. "EnemyWeapon" serves several kinds, which differ by the entry
  // their record names.
  const char* className;
  const char* entry;  // the enemies' record names it
  // The type is not always the class name: the Magnum has the type "DesertEagle" with a prefab of
  // its own.
  const char* type;
  const char* prefab;
  int ammo;
  bool unlimited;
  int burst;
  float burstRof;
  // Whether a case is thrown; the Rpg has none, so its shell emitters must be empty.
  bool shell;
};

class WeaponKindTest : public HandWeaponFixture, public ::testing::WithParamInterface<KindCase> {};

TEST_P(WeaponKindTest, SetsUpFromItsEntryWithTheModelInTheHand) {
  const KindCase& c = GetParam();
  // Decides whether the record is an AI's or the player's; the class name is the one thing in the
  // case that tells them apart.
  const bool enemy = std::string(c.className) == "EnemyWeapon";
  auto weapon = WeaponFactory::Create(c.className);
  ASSERT_TRUE(weapon);
  // Opened before Initialize so that the last check also covers warnings given during set-up.
  LogCapture log;
  weapon->Initialize(Record(enemy, c.entry), owner_, nullptr);
  EXPECT_TRUE(weapon->initialized);
  EXPECT_EQ(weapon->type, c.type);
  EXPECT_EQ(weapon->prefab, c.prefab);
  EXPECT_EQ(weapon->ammo, c.ammo);
  EXPECT_EQ(weapon->unlimitedAmmo, c.unlimited);
  EXPECT_EQ(weapon->burst, c.burst);
  EXPECT_EQ(weapon->sourceBurst, c.burst);
  EXPECT_FLOAT_EQ(weapon->burstRof, c.burstRof);
  // A new weapon starts with a full countdown, which is why tests that want a shot on the first
  // press set rof to 0 themselves.
  EXPECT_FLOAT_EQ(weapon->rof, weapon->sourceRof);
  EXPECT_FLOAT_EQ(weapon->recoil, 0.0f);
  ASSERT_TRUE(weapon->weaponModel);
  EXPECT_EQ(weapon->weaponModel->parent(), hand_);
  // The model sits exactly on the hand, with no offset, hence the exact comparison.
  EXPECT_EQ(weapon->weaponModel->transform().position(), kHandPosition);
  EXPECT_TRUE(weapon->muzzleFlashAvailable);
  ASSERT_TRUE(weapon->muzzleObject);
  // The dummy is named after the prefab and not the class or entry: the EnemyRifle entry carries a
  // Carbine, so its muzzle is "CarbineFire1_Dummy".
  EXPECT_EQ(weapon->muzzleObject->name(), std::string(c.prefab) + "Fire1_Dummy");
  EXPECT_FALSE(weapon->muzzleFlashEmitters.empty());
  EXPECT_EQ(weapon->shellAvailable, c.shell);
  EXPECT_EQ(weapon->shellEmitters.empty(), !c.shell);
  // Shots leave the muzzle along the barrel, the owner's forward.
  EXPECT_EQ(weapon->bulletOrigin(), weapon->muzzleObject->transform().position());
  // The dot product of two unit vectors is 1 when they point the same way, which leaves room for
  // rounding in the rotation.
  EXPECT_NEAR(glm::dot(weapon->bulletDirection(), glm::vec3(0, 0, 1)), 1.0f, 1e-5f);
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

// The enemies' rows have one round and unlimited ammunition. Cases take the entry's name when
// there is one, because the class name "EnemyWeapon" repeats and test names in a suite must
// differ.
INSTANTIATE_TEST_SUITE_P(
    Shipped, WeaponKindTest,
    ::testing::Values(KindCase{"DesertEagle", "", "DesertEagle", "DesertEagle", 12, true, 1, 0.35f, true},
                      KindCase{"Magnum", "", "DesertEagle", "Magnum", 6, true, 1, 0.5f, true},
                      KindCase{"Remington", "", "Remington", "Remington", 24, false, 1, 0.9f, true},
                      KindCase{"AK47", "", "AK47", "AK47", 150, false, 1, 0.1f, true},
                      KindCase{"Rpg", "", "Rpg", "Rpg", 6, false, 1, 1.2f, false},
                      KindCase{"EnemyWeapon", "EnemyPistol", "EnemyPistol", "DesertEagle", 1, true, 1, 1.4f, true},
                      KindCase{"EnemyWeapon", "EnemyShotgun", "EnemyShotgun", "Remington", 1, true, 1, 1.8f, true},
                      KindCase{"EnemyWeapon", "EnemyRifle", "EnemyRifle", "Carbine", 1, true, 3, 0.12f, true},
                      KindCase{"EnemyWeapon", "EnemyHeavy", "EnemyHeavy", "AK47", 1, true, 5, 0.1f, true}),
    [](const auto& info) { return std::string(info.param.entry[0] ? info.param.entry : info.param.className); });

// The factory answers null for an unknown name. "Weapon" is the base type that placeholders are
// made of, and "Carbine" is a prefab, so neither can be made by name.
TEST_F(WeaponsTest, OnlyTheWeaponClassesAreMadeByName) {
  for (const std::string_view name : WeaponFactory::ClassNames()) EXPECT_TRUE(WeaponFactory::Create(name)) << name;
  EXPECT_FALSE(WeaponFactory::Create("Weapon"));
  EXPECT_FALSE(WeaponFactory::Create("Carbine"));
  EXPECT_FALSE(WeaponFactory::Create(""));
}

// --- cadence --------------------------------------------------------------

struct CadenceCase {
  const char* name;
  // Just the rate and burst keys; the test puts the keys common to all cases in front and the
  // closing bracket behind.
  const char* entry;  // added to "Weapons" as Test
  bool ai;
  bool rapidFire;
  int pressFrames;  // the trigger is held this many frames, then released
  int frames;
  // Frame 0 is the first pass of the loop, not the released update that comes before it.
  std::vector<int> shotFrames;  // frames (from 0) on which a shot is fired
};

class WeaponCadenceTest : public HandWeaponFixture, public ::testing::WithParamInterface<CadenceCase> {};

TEST_P(WeaponCadenceTest, FiresOnTheFramesItsRateAndBurstGive) {
  const CadenceCase& c = GetParam();
  // 1000 rounds outlast the longest case of 90 frames, so the rate and the burst alone decide when
  // a shot is fired.
  AddEntries("Weapons", std::string("Test [#Prefab:AK47,#Projectile:AK47,#Amount:1,#Accuracy:1.0,#Recoil:0.0,"
                                    "#Shake:0.0,#Ammo:1000,#UnlimitedAmmo:false,#MuzzleFlash:Rifle,#Shell:Rifle,"
                                    "#Sound:AK47Fire,") +
                            c.entry + "]");
  WeaponManager::Get().rapidFire = c.rapidFire;
  // An EnemyWeapon is used for the player's cases too, since it takes its entry from the record
  // and can so be pointed at "Test". The record's AI flag decides whose rules apply.
  auto weapon = WeaponFactory::Create("EnemyWeapon");
  weapon->Initialize(Record(c.ai, "Test"), owner_, nullptr);
  HitData aim = AimAhead();
  // The player's release before the first press clears the countdown; an
  // AI starts from a full one.
  Step();
  weapon->Update(false, &aim);
  std::vector<int> fired;
  for (int frame = 0; frame < c.frames; ++frame) {
    // Time moves on before each update, so one pass of the loop is one frame of countdown.
    Step();
    if (weapon->Update(frame < c.pressFrames, &aim)) fired.push_back(frame);
  }
  // HeldBurst ends its first burst on frame 6, and 0.99 s is 60 frames, so the next starts on 66.
  // In RapidFire 0.09 s is 5.4 frames, a quarter of that 1.35, hence a shot every 2 frames. The
  // enemy has six updates before its first shot on frame 5: the released one ahead of the loop and
  // frames 0 to 4.
  EXPECT_EQ(fired, c.shotFrames);
  // Counts what was really fired, so Update cannot answer true without a shot or fire without
  // saying so.
  EXPECT_EQ(Shots(), static_cast<int>(c.shotFrames.size()));
}

// Frames are 1/60 s; the rates lie between whole frames so that no shot
// depends on rounding: 0.09 s is a shot every 6 frames, 0.04 s every 3 and
// 0.99 s every 60.
INSTANTIATE_TEST_SUITE_P(
    Rates, WeaponCadenceTest,
    ::testing::Values(
        // Without "Burst" or "BurstRof": single shots every "Rof" while held.
        CadenceCase{"HeldSingleShots", "#Rof:0.09", false, false, 30, 40, {0, 6, 12, 18, 24}},
        // A short press of a three-shot burst fires all three, then waits "Rof".
        CadenceCase{"ShortPressBurst", "#Rof:0.99,#Burst:3,#BurstRof:0.04", false, false, 1, 90, {0, 3, 6}},
        CadenceCase{"HeldBurst", "#Rof:0.99,#Burst:3,#BurstRof:0.04", false, false, 90, 90, {0, 3, 6, 66, 69, 72}},
        // Rapid fire: the player's countdown runs four times as fast...
        CadenceCase{"RapidFire", "#Rof:0.09", false, true, 12, 12, {0, 2, 4, 6, 8, 10}},
        // ...an enemy's does not, and it starts from a full countdown.
        CadenceCase{"EnemyIgnoresRapidFire", "#Rof:0.09", true, true, 13, 13, {5, 11}}),
    [](const auto& info) { return std::string(info.param.name); });

// Fires, releases for one frame and presses again. The second press comes two frames after the
// shot, about 0.03 s into a rate of 1 s, so it can fire only if the release has cleared the
// countdown.
TEST_F(WeaponsTest, ThePlayersReleaseClearsTheCountdownButAnAIsRunsOn) {
  AddEntries("Weapons",
             "Slow [#Prefab:DesertEagle,#Rof:1.0,#Projectile:DesertEagle,#Amount:1,#Accuracy:1.0,"
             "#Recoil:0.0,#Shake:0.0,#Ammo:10,#UnlimitedAmmo:false,#MuzzleFlash:Pistol,#Shell:Pistol,"
             "#Sound:DesertEagleFire]");
  for (const bool ai : {false, true}) {
    auto weapon = WeaponFactory::Create("EnemyWeapon");
    weapon->Initialize(Record(ai, "Slow"), owner_, nullptr);
    // Both start ready to fire; without this the AI would still be waiting out its first full
    // second.
    weapon->rof = 0.0f;
    HitData aim = AimAhead();
    Step();
    ASSERT_TRUE(weapon->Update(true, &aim));
    Step();
    weapon->Update(false, &aim);
    Step();
    EXPECT_EQ(weapon->Update(true, &aim), !ai) << (ai ? "AI" : "player");
  }
}

// --- ammunition -------------------------------------------------------------

struct AmmoCase {
  const char* name;
  int amount;
  // The rounds in the entry, and so the load the weapon starts with.
  int ammo;
  bool unlimited;
  std::vector<std::string> bought;
  // Can be fewer than amount: a limited weapon fires no more pellets than it has rounds left.
  int projectiles;  // of one shot
  int ammoAfter;
};

class WeaponAmmoTest : public HandWeaponFixture, public ::testing::WithParamInterface<AmmoCase> {};

TEST_P(WeaponAmmoTest, OneShotSpendsOneRoundWhateverItsPellets) {
  const AmmoCase& c = GetParam();
  // Set before Initialize, because the shop item is already reflected in unlimitedAmmo once that
  // returns.
  GameData::Get().boughtShopItems = c.bought;
  AddEntries("Weapons",
             "Scatter [#Prefab:Remington,#Rof:0.9,#Projectile:Remington,#Amount:" + std::to_string(c.amount) +
                 ",#Accuracy:0.88,#Recoil:0.0,#Shake:2.0,#Ammo:" + std::to_string(c.ammo) + ",#UnlimitedAmmo:" +
                 (c.unlimited ? "true" : "false") + ",#MuzzleFlash:Shotgun,#Shell:Shotgun,#Sound:RemingtonFire]");
  auto weapon = WeaponFactory::Create("EnemyWeapon");
  weapon->Initialize(Record(false, "Scatter"), owner_, nullptr);
  weapon->rof = 0.0f;
  HitData aim = AimAhead();
  Step();
  // With no rounds left the press answers false and nothing is fired.
  EXPECT_EQ(weapon->Update(true, &aim), c.ammo > 0);
  // Eight pellets with 3 limited rounds left give 3 projectiles, but the shot costs one round,
  // leaving 2. With unlimited ammunition the same load gives all 8 and stays at 3.
  EXPECT_EQ(Shots(), c.projectiles);
  EXPECT_EQ(weapon->ammo, c.ammoAfter);
}

INSTANTIATE_TEST_SUITE_P(Loads, WeaponAmmoTest,
                         ::testing::Values(AmmoCase{"EightPelletsThreeRoundsLeft", 8, 3, false, {}, 3, 2},
                                           AmmoCase{"EightPelletsUnlimited", 8, 3, true, {}, 8, 3},
                                           AmmoCase{"FullLoad", 8, 24, false, {}, 8, 23},
                                           // "ShopItem2" makes every weapon unlimited, whatever its entry says.
                                           AmmoCase{"ShopItem2", 8, 3, false, {"ShopItem2"}, 8, 3},
                                           AmmoCase{"Empty", 8, 0, false, {}, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponsTest, ShopItem2NeverLetsTheRifleRunDry) {
  Buy("ShopItem2");
  auto weapon = WeaponFactory::Create("AK47");
  weapon->Initialize(Record(false), owner_, nullptr);
  EXPECT_TRUE(weapon->unlimitedAmmo);
  HitData aim = AimAhead();
  weapon->rof = 0.0f;
  // 120 frames are 2 s. The rifle's 0.1 s is exactly six frames, so rounding may stretch it to
  // seven: a shot every 6 frames gives 20 and one every 7 gives 18, which is the lowest count
  // accepted below.
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    weapon->Update(true, &aim);
  }
  EXPECT_GE(Shots(), 18);
  // Still the rifle's full load, although at least 18 shots were fired.
  EXPECT_EQ(weapon->ammo, 150);
}

TEST_F(WeaponsTest, ARefillAddsALoadAndAResetSetsOne) {
  auto weapon = WeaponFactory::Create("Rpg");
  weapon->Initialize(Record(false), owner_, nullptr);
  weapon->ammo = 2;
  // With false the entry's load of 6 is added to what is left: 2 + 6 = 8. The sum is not cut back
  // to one load.
  weapon->ResetWeapon(false);
  EXPECT_EQ(weapon->ammo, 8);
  // With true the load replaces the count, so 8 becomes 6.
  weapon->ResetWeapon(true);
  EXPECT_EQ(weapon->ammo, 6);
}

// --- spread -----------------------------------------------------------------

struct SpreadCase {
  float accuracy;
  // The angle from the aimed direction to the edge of the cone, not the full width across it.
  float widest;  // degrees
};

class WeaponSpreadTest : public HandWeaponFixture, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(WeaponSpreadTest, ShotsStrayNoFurtherThanTheirAccuracyAllows) {
  // A fixed seed makes the 2000 draws the same on each run, so the check on the furthest shot
  // cannot fail by chance.
  Random::Seed(7);
  // The rule is worked out here and just the angle is handed to Spread. Accuracy has a floor of
  // 0.01, so 0.0 and 0.01 both give 0.99 * 35 = 34.65 degrees; 0.88 gives 0.12 * 35 = 4.2;
  // anything above 1 would turn negative and is held at 0.
  const float spread = std::max(0.0f, 1.0f - std::max(0.01f, GetParam().accuracy)) * 35.0f;
  EXPECT_NEAR(spread, GetParam().widest, 1e-4f);
  // Slanted on purpose, so that a cone built around a fixed axis instead of the given direction
  // would show.
  const glm::vec3 ahead = glm::normalize(glm::vec3(0.2f, -0.1f, 1.0f));
  float furthest = 0.0f;
  for (int i = 0; i < 2000; ++i) {
    const glm::vec3 shot = Weapon::Spread(ahead, spread);
    EXPECT_NEAR(glm::length(shot), 1.0f, 1e-4f);
    // Rounding can push the dot product just past 1, where acos has no answer and returns NaN, so
    // it is clamped first.
    furthest = std::max(furthest, glm::degrees(std::acos(std::clamp(glm::dot(shot, ahead), -1.0f, 1.0f))));
  }
  // The slack covers acos near 1 in single precision: a dot product one float step below 1 already
  // reads as about 0.02 degrees.
  EXPECT_LE(furthest, GetParam().widest + 0.05f);
  // Wide cones are used to their edge, not only near the middle.
  if (GetParam().widest > 1.0f) {
    // For the 4.2 degree cone at least one shot must stray beyond 3.36 degrees. Narrow cones are
    // left out, since a cone of 0 has no edge to reach.
    EXPECT_GT(furthest, GetParam().widest * 0.8f);
  }
}

INSTANTIATE_TEST_SUITE_P(Accuracies, WeaponSpreadTest,
                         ::testing::Values(SpreadCase{1.0f, 0.0f}, SpreadCase{0.0f, 34.65f}, SpreadCase{0.01f, 34.65f},
                                           SpreadCase{0.88f, 4.2f}, SpreadCase{1.5f, 0.0f}));

// --- effects ----------------------------------------------------------------

struct EffectCase {
  const char* className;
  bool shell;
};

class WeaponEffectsTest : public HandWeaponFixture, public ::testing::WithParamInterface<EffectCase> {};

// The effects sit on the dummies with zero rotation: the flash must still
// leave along the barrel and the case to the owner's right.
TEST_P(WeaponEffectsTest, AShotFlashesAtTheMuzzleAndThrowsACaseToTheRight) {
  // The shots come from the player's record with no animator, so the effects do not depend on one.
  auto weapon = WeaponFactory::Create(GetParam().className);
  weapon->Initialize(Record(false), owner_, nullptr);
  // Gives the emitters a frame in which they would show particles if they started by themselves.
  Step();
  for (const auto& flash : weapon->muzzleFlashEmitters) EXPECT_EQ(flash->particleCount(), 0) << "before a shot";
  for (const auto& shells : weapon->shellEmitters) EXPECT_EQ(shells->particleCount(), 0) << "before a shot";
  weapon->rof = 0.0f;
  HitData aim = AimAhead();
  ASSERT_TRUE(weapon->Update(true, &aim));
  // The particles need time to travel: their direction is judged from where they are, and at birth
  // they would still be close to the dummy.
  Step();
  Step();
  const ParticleSystem& flash = *weapon->muzzleFlashEmitters.front();
  ASSERT_GT(flash.particleCount(), 0);
  const glm::vec3 muzzle = weapon->muzzleObject->transform().position();
  // The owner faces +Z, so a greater z than the muzzle's means the flash went forward.
  EXPECT_GT(flash.WorldPosition(flash.particles().front()).z, muzzle.z) << "along the barrel";
  // Has to stop the test on a mismatch, because front() on an empty list is undefined.
  ASSERT_EQ(weapon->shellEmitters.empty(), !GetParam().shell);
  if (GetParam().shell) {
    const ParticleSystem& shells = *weapon->shellEmitters.front();
    ASSERT_EQ(shells.particleCount(), 1);
    // Measured from the shell's dummy, so the place of the dummy on the model does not count
    // towards the throw.
    const glm::vec3 thrown =
        shells.WorldPosition(shells.particles().front()) - weapon->shellObject->transform().position();
    // The absolute value rules out a case thrown mostly forward as well as one thrown mostly back.
    EXPECT_GT(thrown.x, std::abs(thrown.z)) << "to the right, not along the barrel";
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, WeaponEffectsTest,
                         ::testing::Values(EffectCase{"DesertEagle", true}, EffectCase{"Remington", true},
                                           EffectCase{"AK47", true}, EffectCase{"Rpg", false}),
                         [](const auto& info) { return std::string(info.param.className); });

// --- weapons that cannot fire as made ----------------------------------------

TEST_F(WeaponsTest, AModelWithoutAMuzzleShootsFromItsGripAlongTheOwnersForward) {
  // The entry's prefab "Stub" is looked up as "Prefabs/Weapons/Stub_Prefab". This model has a
  // shell dummy but no "StubFire1_Dummy", so set-up must find one and miss the other.
  ResourceStore::RegisterTemplate("Prefabs/Weapons/Stub_Prefab", [] {
    auto model = GameObject::CreateDetached("Stub_Prefab");
    model->AdoptDetachedChild(GameObject::CreateDetached("StubShell1_Dummy"));
    return model;
  });
  AddEntries("Weapons",
             "Stub [#Prefab:Stub,#Rof:0.1,#Projectile:AK47,#Amount:1,#Accuracy:1.0,#Recoil:0.0,"
             "#Shake:0.0,#Ammo:5,#UnlimitedAmmo:false,#MuzzleFlash:Rifle,#Shell:Rifle,#Sound:AK47Fire]");
  // Turned away from +Z because that is the direction a weapon that was never set up answers; +X
  // can come only from the owner.
  owner_->transform().SetEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));  // facing +X
  auto weapon = WeaponFactory::Create("EnemyWeapon");
  LogCapture log;
  weapon->Initialize(Record(false, "Stub"), owner_, nullptr);
  // The warning names the dummy that was looked for, so whoever made the model can see what to
  // add.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "StubFire1_Dummy"));
  EXPECT_TRUE(weapon->initialized);
  EXPECT_FALSE(weapon->muzzleFlashAvailable);
  EXPECT_FALSE(weapon->muzzleObject);
  EXPECT_TRUE(weapon->shellAvailable);  // the shell has its own dummy
  // Without a muzzle the shot starts at the hand, where the model's own origin lies.
  const glm::vec3 grip = hand_->transform().position();
  EXPECT_NEAR(glm::distance(weapon->bulletOrigin(), grip), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::dot(weapon->bulletDirection(), glm::vec3(1, 0, 0)), 1.0f, 1e-5f);
  HitData aim = AimAhead();
  weapon->rof = 0.0f;
  Step();
  EXPECT_TRUE(weapon->Update(true, &aim));
  // An aim that hit something wins over the owner's forward: the point lies far along +Z while the
  // owner faces +X, and the shot goes from the grip to the point.
  EXPECT_NEAR(glm::dot(weapon->direction, glm::normalize(aim.position - grip)), 1.0f, 1e-5f);
  EXPECT_EQ(Shots(), 1);
  EXPECT_EQ(weapon->ammo, 4);
}

struct MissingEffectCase {
  const char* name;
  // Becomes part of a path: "Laser" is looked for as "Effects/LaserMuzzleFlash_Prefab", and the
  // shell "Brass" as "Effects/BrassShell_Prefab".
  const char* flash;
  const char* shell;
  bool flashAvailable;
  bool shellAvailable;
  // Part of the expected warning, or "" when there must be no warning. The name "None" asks for no
  // effect and so is not reported.
  const char* warning;
};

class WeaponMissingEffectTest : public HandWeaponFixture, public ::testing::WithParamInterface<MissingEffectCase> {};

TEST_P(WeaponMissingEffectTest, AMissingFlashOrShellIsSkippedWithAWarning) {
  const MissingEffectCase& c = GetParam();
  AddEntries("Weapons", std::string("Odd [#Prefab:AK47,#Rof:0.1,#Projectile:AK47,#Amount:1,#Accuracy:1.0,") +
                            "#Recoil:0.0,#Shake:0.0,#Ammo:5,#UnlimitedAmmo:false,#MuzzleFlash:" + c.flash +
                            ",#Shell:" + c.shell + ",#Sound:AK47Fire]");
  auto weapon = WeaponFactory::Create("EnemyWeapon");
  LogCapture log;
  weapon->Initialize(Record(false, "Odd"), owner_, nullptr);
  EXPECT_TRUE(weapon->initialized);
  EXPECT_EQ(weapon->muzzleFlashAvailable, c.flashAvailable);
  EXPECT_EQ(weapon->shellAvailable, c.shellAvailable);
  // An empty text is contained in any message, so that case counts the warnings instead of
  // searching them.
  if (c.warning[0]) {
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
  } else {
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  }
  // The muzzle still places the shot.
  ASSERT_TRUE(weapon->muzzleObject);
  EXPECT_EQ(weapon->bulletOrigin(), weapon->muzzleObject->transform().position());
  HitData aim = AimAhead();
  weapon->rof = 0.0f;
  Step();
  // A missing effect costs the shot nothing but its looks; the weapon still fires.
  EXPECT_TRUE(weapon->Update(true, &aim));
}

INSTANTIATE_TEST_SUITE_P(
    Effects, WeaponMissingEffectTest,
    ::testing::Values(MissingEffectCase{"NoFlash", "Laser", "Rifle", false, true, "Effects/LaserMuzzleFlash_Prefab"},
                      MissingEffectCase{"NoShell", "Rifle", "Brass", true, false, "Effects/BrassShell_Prefab"},
                      MissingEffectCase{"ShellNone", "Rifle", "None", true, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponsTest, APlaceholderInHandDoesNothing) {
  // The base type itself, made without the factory and never initialised: it has no owner, model
  // or entry, and the calls below must cope with that.
  Weapon placeholder;
  HitData aim = AimAhead();
  Step();
  EXPECT_FALSE(placeholder.Update(true, &aim));
  EXPECT_FALSE(placeholder.Update(false, &aim));
  placeholder.SetWeaponActive(true);
  // A refill has no entry to take a load from, so the 30 rounds a new Weapon starts with must stay
  // as they are.
  placeholder.ResetWeapon(false);
  placeholder.Destroy();
  EXPECT_EQ(Shots(), 0);
  EXPECT_EQ(placeholder.ammo, 30);
  EXPECT_EQ(placeholder.bulletOrigin(), glm::vec3(0.0f));
  EXPECT_EQ(placeholder.bulletDirection(), glm::vec3(0, 0, 1));
}

struct SetupFailureCase {
  const char* name;
  const char* entry;  // the Weapons entry "Broken", or "" for none
  // Text the error must contain, so that the log tells which entry, key or model was at fault.
  const char* fragment;
};

class WeaponSetupFailureTest : public HandWeaponFixture, public ::testing::WithParamInterface<SetupFailureCase> {};

TEST_P(WeaponSetupFailureTest, AFailedSetUpNamesTheOwnerAndLeavesNothingBehind) {
  const SetupFailureCase& c = GetParam();
  // In the case without an entry nothing is added, and the record then names an entry that does
  // not exist.
  if (c.entry[0]) AddEntries("Weapons", std::string("Broken ") + c.entry);
  // The objects are counted after a frame both here and at the end, so that those on their way out
  // do not blur the comparison.
  Step();
  const std::size_t before = world().ObjectCount();
  auto weapon = WeaponFactory::Create("EnemyWeapon");
  LogCapture log;
  // The failure is both logged with the owner's name and thrown on to the caller, who has to
  // expect it.
  EXPECT_ANY_THROW(weapon->Initialize(Record(true, "Broken"), owner_, nullptr));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Weapon] EnemyWeapon on Owner could not be set up"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, c.fragment));
  EXPECT_FALSE(weapon->initialized);
  // The model may already have been made when a later step fails, so the weapon must drop it as
  // well as report the error.
  EXPECT_FALSE(weapon->weaponModel);
  Step();
  EXPECT_EQ(world().ObjectCount(), before);
  HitData aim = AimAhead();
  // A weapon left over from a failed set-up may still be updated by its owner; it answers false.
  EXPECT_FALSE(weapon->Update(true, &aim));
}

// "WrongKind" differs from a good entry in one character group: "#Rof:1" has no decimal point and
// is refused where "1.0" is read, so rates in the data need the point.
INSTANTIATE_TEST_SUITE_P(
    Faults, WeaponSetupFailureTest,
    ::testing::Values(SetupFailureCase{"NoEntry", "", "no entry Weapons/Broken"},
                      SetupFailureCase{"NoModel",
                                       "[#Prefab:Nowhere,#Rof:0.1,#Projectile:AK47,#Amount:1,#Accuracy:1.0,#Recoil:0.0,"
                                       "#Shake:0.0,#Ammo:5,#UnlimitedAmmo:false,#MuzzleFlash:Rifle,#Shell:Rifle,"
                                       "#Sound:AK47Fire]",
                                       "Weapons/Nowhere_Prefab"},
                      SetupFailureCase{"MissingKey", "[#Prefab:AK47,#Rof:0.1]", "Projectile"},
                      SetupFailureCase{"WrongKind",
                                       "[#Prefab:AK47,#Rof:1,#Projectile:AK47,#Amount:1,#Accuracy:1.0,#Recoil:0.0,"
                                       "#Shake:0.0,#Ammo:5,#UnlimitedAmmo:false,#MuzzleFlash:Rifle,#Shell:Rifle,"
                                       "#Sound:AK47Fire]",
                                       "Rof"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponsTest, HidingTheWeaponHidesItsModel) {
  auto weapon = WeaponFactory::Create("Remington");
  weapon->Initialize(Record(false), owner_, nullptr);
  // Shown and hidden through the model's own active flag; the weapon keeps the model and can bring
  // it back.
  weapon->SetWeaponActive(false);
  EXPECT_FALSE(weapon->weaponModel->activeSelf());
  weapon->SetWeaponActive(true);
  EXPECT_TRUE(weapon->weaponModel->activeSelf());
}

struct AnimationCase {
  const char* className;
  const char* raised;  // the bool that holds it up
};

class WeaponAnimationTest : public HandWeaponFixture, public ::testing::WithParamInterface<AnimationCase> {};

TEST_P(WeaponAnimationTest, TheHerosWeaponRaisesItsBoolAndEachShotSetsFire) {
  // Sits on the owner and is also passed to Initialize, as the weapon drives the animator it is
  // given. The other tests pass null and get a weapon that fires without animation.
  Animator* animator = owner_->AddComponent<Animator>();
  animator->SetController(
      LoadControllerFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/Animation/Controllers/Gorvak.controller"));
  // Opened after the controller is loaded, so the count at the end holds just what the weapon
  // causes.
  LogCapture log;
  auto weapon = WeaponFactory::Create(GetParam().className);
  weapon->Initialize(Record(false), owner_, animator);
  // Initialize already raises the weapon; no call to SetWeaponActive is needed first.
  EXPECT_TRUE(animator->GetBool(GetParam().raised));
  weapon->rof = 0.0f;
  HitData aim = AimAhead();
  Step();
  ASSERT_TRUE(weapon->Update(true, &aim));
  EXPECT_TRUE(animator->GetBool("Fire1"));
  Step();
  EXPECT_FALSE(weapon->Update(false, &aim));
  // "Fire1" lasts until an update without a shot, so the weapon has to be updated after the
  // trigger is released for the bool to drop.
  EXPECT_FALSE(animator->GetBool("Fire1"));
  // Putting the weapon away must lower its bool, or the hero would go on holding a weapon that is
  // hidden.
  weapon->SetWeaponActive(false);
  EXPECT_FALSE(animator->GetBool(GetParam().raised));
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << "every bool is the controller's";
}

// The Magnum raises "DesertEagle", in line with its type, so the two pistols share one pose.
INSTANTIATE_TEST_SUITE_P(Hero, WeaponAnimationTest,
                         ::testing::Values(AnimationCase{"DesertEagle", "DesertEagle"},
                                           AnimationCase{"Magnum", "DesertEagle"},
                                           AnimationCase{"Remington", "Remington"}, AnimationCase{"AK47", "AK47"},
                                           AnimationCase{"Rpg", "Rpg"}),
                         [](const auto& info) { return std::string(info.param.className); });

TEST_F(WeaponsTest, ADroppedWeaponFallsAwayAndIsGoneThreeSecondsLater) {
  auto weapon = WeaponFactory::Create("AK47");
  weapon->Initialize(Record(false), owner_, nullptr);
  // The test's own handle, taken before Destroy so that the model can be followed after the weapon
  // has let go of it. It turns false once the object is gone.
  const Handle<GameObject> model = weapon->weaponModel;
  weapon->Destroy();
  EXPECT_FALSE(weapon->initialized);
  ASSERT_TRUE(model);
  // Taken out of the hand, so the model no longer moves with the owner and its body can fall
  // freely.
  EXPECT_EQ(model->parent(), nullptr);
  EXPECT_NE(model->GetComponent<Rigidbody>(), nullptr);
  const BoxCollider* box = model->GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_NEAR(box->size().z, 0.9f, 0.05f);  // the rifle's own length, not a metre cube
  HitData aim = AimAhead();
  EXPECT_FALSE(weapon->Update(true, &aim));
  // 170 frames are 2.83 s, and with the 20 that follow 3.17 s. The three seconds, frame 180, lie
  // ten frames from either check, so rounding cannot tip them.
  for (int frame = 0; frame < 170; ++frame) Step();
  EXPECT_TRUE(model);
  for (int frame = 0; frame < 20; ++frame) Step();
  EXPECT_FALSE(model);
}

TEST_F(WeaponsTest, WithoutAHitTheShotFollowsTheCamera) {
  GameObject* camera = world().CreateObject("Camera1");
  // The owner still faces +Z, so a shot along -X can only have taken its direction from the
  // camera.
  camera->transform().SetEulerAngles(glm::vec3(0.0f, -90.0f, 0.0f));  // looking along -X
  CameraManager::Get().activeCamera = camera;
  auto weapon = WeaponFactory::Create("DesertEagle");
  weapon->Initialize(Record(false), owner_, nullptr);
  weapon->rof = 0.0f;
  // A new record has result false and an infinite distance: the aim ray ran and met nothing.
  HitData nothing;
  Step();
  ASSERT_TRUE(weapon->Update(true, &nothing));
  EXPECT_NEAR(glm::dot(weapon->direction, glm::vec3(-1, 0, 0)), 1.0f, 1e-5f);
  EXPECT_FALSE(weapon->Update(true, nullptr));
}

}  // namespace
}  // namespace gorvak::test
