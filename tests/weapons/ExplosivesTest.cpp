// Thrown explosives: the cadence of throws while the button is held, the
// supply, the shop item that makes it endless and the pickup that refills it.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "HandWeaponFixture.h"
#include "data/DataError.h"
#include "platform/core/Log.h"
#include "weapons/ExplosiveManager.h"

namespace gorvak::test {
namespace {

using ExplosivesTest = HandWeaponFixture;

struct ThrowCase {
  const char* name;
  const char* entry;  // the "Explosives" entry "Grenade"
  std::vector<std::string> bought;
  std::vector<bool> held;  // the button, frame by frame (repeated to the end)
  int frames;
  // Frame indices counted from 0, after the release frame that precedes the loop. With a rate of
  // 1.49 s, 89 frames make 1.483 s and fall short while 90 make 1.5 s, so a held button throws on
  // 0, 90, 180.
  std::vector<int> throwFrames;
  int ammoAfter;
};

class ExplosiveThrowTest : public HandWeaponFixture, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ExplosiveThrowTest, ThrowsOnTheFramesItsRateAndSupplyGive) {
  const ThrowCase& c = GetParam();
  // The purchases and the entry are both in place before the explosive is created and set up, so
  // the case's values are the ones it works with.
  GameData::Get().boughtShopItems = c.bought;
  AddEntries("Explosives", std::string("Grenade ") + c.entry);
  auto explosive = ExplosiveManager::Create("ExplosiveGrenade");
  ASSERT_TRUE(explosive);
  explosive->Initialize(owner_);
  HitData aim;
  // The hero's release before the first press clears the countdown.
  Step();
  explosive->Update(false, &aim);
  std::vector<int> thrown;
  for (int frame = 0; frame < c.frames; ++frame) {
    Step();
    // The pattern wraps round: {true, false} over six frames holds the button on 0, 2 and 4. It
    // needs at least one element, since the index is taken modulo its size.
    const bool held = c.held[static_cast<std::size_t>(frame) % c.held.size()];
    if (explosive->Update(held, &aim)) thrown.push_back(frame);
  }
  EXPECT_EQ(thrown, c.throwFrames);
  // Each throw must also have asked the projectile manager for exactly one projectile.
  EXPECT_EQ(Shots(), static_cast<int>(c.throwFrames.size()));
  EXPECT_EQ(explosive->explosiveData.ammo, c.ammoAfter);
}

// Frames are 1/60 s; 1.49 s is a throw every 90 frames.
INSTANTIATE_TEST_SUITE_P(
    Cadence, ExplosiveThrowTest,
    ::testing::Values(
        // Held with three grenades: at 0 s, 1.5 s and 3 s, then nothing.
        ThrowCase{"HeldUntilEmpty", "[#rof:1.49,#ammo:3]", {}, {true}, 400, {0, 90, 180}, 0},
        // Released and pressed again within the rate: at once.
        ThrowCase{"PressedAgain", "[#rof:1.49,#ammo:3]", {}, {true, false}, 6, {0, 2, 4}, 0},
        // "ShopItem3": the count never falls.
        ThrowCase{"ShopItem3", "[#rof:1.49,#ammo:3]", {"ShopItem3"}, {true}, 400, {0, 90, 180, 270, 360}, 3},
        ThrowCase{"NoneLeft", "[#rof:1.49,#ammo:0]", {}, {true}, 100, {}, 0},
        ThrowCase{"Shipped", "[#rof:1.0,#ammo:5,#sound:GrenadeThrow]", {}, {false}, 100, {}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExplosivesTest, TheGrenadeIsTheOnlyKindAndItsThrowerIsMadeByName) {
  EXPECT_EQ(EnumNames<ExplosiveManager::EXPLOSIVES>().size(), 1u);
  EXPECT_EQ(EnumName(ExplosiveManager::EXPLOSIVES::Grenade), "Grenade");
  // Create takes the prefix and the kind joined together, which is why the bare "Grenade" and the
  // prefixed but unknown "ExplosiveMine" further down both give null.
  const std::string className =
      std::string(ExplosiveManager::kClassPrefix) + EnumName(ExplosiveManager::EXPLOSIVES::Grenade);
  auto explosive = ExplosiveManager::Create(className);
  ASSERT_TRUE(explosive);
  explosive->Initialize(owner_);
  // No entry is added in this test, so these are the values of the shared data the fixture loaded.
  EXPECT_EQ(explosive->explosiveData.type, "Grenade");
  EXPECT_FLOAT_EQ(explosive->explosiveData.rof, 1.0f);
  EXPECT_FLOAT_EQ(explosive->explosiveData.sourceRof, 1.0f);
  EXPECT_EQ(explosive->explosiveData.ammo, 5);
  EXPECT_FALSE(explosive->explosiveData.unlimitedAmmo);
  EXPECT_EQ(explosive->explosiveData.sound, "GrenadeThrow");
  EXPECT_FALSE(ExplosiveManager::Create("Grenade"));
  EXPECT_FALSE(ExplosiveManager::Create("ExplosiveMine"));
}

TEST_F(ExplosivesTest, APickupRestoresAnEmptySupply) {
  auto explosive = ExplosiveManager::Create("ExplosiveGrenade");
  explosive->Initialize(owner_);
  explosive->explosiveData.ammo = 0;
  HitData aim;
  Step();
  // A press with nothing left throws nothing, and the shot count at the end shows that it
  // requested no projectile either.
  EXPECT_FALSE(explosive->Update(true, &aim));
  explosive->Restock();
  EXPECT_EQ(explosive->explosiveData.ammo, 5);
  Step();
  // The button was down on the empty press, so a frame with it up comes first; the next press is
  // then a fresh one and throws at once, taking the supply from 5 to 4.
  EXPECT_FALSE(explosive->Update(false, &aim));
  Step();
  EXPECT_TRUE(explosive->Update(true, &aim));
  EXPECT_EQ(explosive->explosiveData.ammo, 4);
  EXPECT_EQ(Shots(), 1);
}

struct BrokenEntryCase {
  const char* name;
  // "WrongKind" differs from the working throw cases in its rate, written 1 and not as a decimal
  // such as 1.0.
  const char* lines;  // the "Explosives" set, or "" for none
  const char* fragment;
};

class ExplosiveBrokenEntryTest : public HandWeaponFixture, public ::testing::WithParamInterface<BrokenEntryCase> {};

TEST_P(ExplosiveBrokenEntryTest, AKindWithoutAUsableEntryFailsItsSetUp) {
  const BrokenEntryCase& c = GetParam();
  // The whole set is removed and not merged into as AddEntries does; otherwise the loaded
  // "Grenade" would still be found beside "Mine" in the "NoEntry" case.
  Data::Get().Shared->Erase("Explosives");
  if (c.lines[0]) {
    DataDictionary extra;
    TextLoader::LoadText(std::string("Explosives_Begin\n") + c.lines + "\nExplosives_End\n", extra);
    Data::Get().Shared->Set("Explosives", extra.FindShared("Explosives"));
  }
  // Creation does not depend on the entry, so the failure belongs to Initialize. The log capture
  // starts before that call to catch its error line.
  auto explosive = ExplosiveManager::Create("ExplosiveGrenade");
  LogCapture log;
  try {
    explosive->Initialize(owner_);
    // Reached when Initialize returns normally; FAIL ends the test there, so the checks below run
    // after a DataError.
    FAIL() << "set up without a usable entry";
  } catch (const DataError& error) {
    EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
  }
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Explosive] ExplosiveGrenade on Owner could not be set up"));
  EXPECT_FALSE(explosive->initialized());
  HitData aim;
  Step();
  // The object outlives its failed set up and has to stay harmless: a press returns false and
  // fires nothing.
  EXPECT_FALSE(explosive->Update(true, &aim));
  EXPECT_EQ(Shots(), 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, ExplosiveBrokenEntryTest,
                         ::testing::Values(BrokenEntryCase{"NoSet", "", "no set Explosives"},
                                           BrokenEntryCase{"NoEntry", "Mine [#rof:1.0]", "no entry Explosives/Grenade"},
                                           BrokenEntryCase{"WrongKind", "Grenade [#rof:1,#ammo:5]",
                                                           "Explosives/Grenade"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gorvak::test
