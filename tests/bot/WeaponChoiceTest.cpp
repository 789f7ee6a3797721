// Which weapon the bot holds: the best one with ammunition for the distance,
// rockets only for heavy figures and never at arm's length, and the switch
// button that walks the slots towards it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot/BotInput.h"
#include "bot/WeaponChoice.h"

namespace gorvak::test {
namespace {

// Leaving out the last argument makes a weapon with a limited supply, so Owned("AK47", 0) is a
// rifle that is owned but has run dry.
SeenWeapon Owned(const char* kind, int ammo, bool unlimited = false) {
  SeenWeapon weapon;
  weapon.kind = kind;
  weapon.owned = true;
  weapon.ammo = ammo;
  weapon.unlimited = unlimited;
  return weapon;
}

// A slot without a weapon still takes its place in the list, since inHand and best are positions
// in it: the rifle stays at 2 with slot 1 empty.
SeenWeapon Empty() { return SeenWeapon{}; }

// One situation and its answer. inHand and best are both indices into slots, counted from 0, and
// heavy says whether the figure being fought is a heavy one.
struct WeaponCase {
  const char* name;
  std::vector<SeenWeapon> slots;
  int inHand;
  float distance;
  bool heavy;
  int best;
};

class WeaponChoiceTest : public ::testing::TestWithParam<WeaponCase> {};

// The table row is passed on as it stands, with distance and heavy bundled into the third
// argument, so a new rule needs a new row and no new code.
TEST_P(WeaponChoiceTest, HoldsTheBestWeaponWithAmmunition) {
  const WeaponCase& c = GetParam();
  EXPECT_EQ(WeaponChoice::Best(c.slots, c.inHand, {c.distance, c.heavy}), c.best);
}

// The rows work in pairs that differ in the one thing that decides. The shotgun in slot 1 wins at
// 8 but loses to the pistol at 30, even when it is already in hand. The rocket launcher in slot 3
// wins against a heavy figure at 25; against a figure that is not heavy, or at a distance of 5,
// the rifle in slot 2 is the answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeaponChoiceTest,
    ::testing::Values(
        WeaponCase{"OnlyThePistol", {Owned("DesertEagle", 12, true), Empty(), Empty(), Empty()}, 0, 20.0f, false, 0},
        WeaponCase{"TheRifleOverThePistol",
                   {Owned("DesertEagle", 12, true), Empty(), Owned("AK47", 30), Empty()},
                   0,
                   20.0f,
                   false,
                   2},
        WeaponCase{"ARifleRunDryIsLeft",
                   {Owned("DesertEagle", 12, true), Empty(), Owned("AK47", 0), Empty()},
                   2,
                   20.0f,
                   false,
                   0},
        WeaponCase{"TheShotgunUpClose",
                   {Owned("DesertEagle", 12, true), Owned("Remington", 8), Empty(), Empty()},
                   0,
                   8.0f,
                   false,
                   1},
        WeaponCase{"NoShotgunAcrossTheStreet",
                   {Owned("DesertEagle", 12, true), Owned("Remington", 8), Empty(), Empty()},
                   1,
                   30.0f,
                   false,
                   0},
        WeaponCase{"RocketsForTheBoss",
                   {Owned("DesertEagle", 12, true), Empty(), Owned("AK47", 30), Owned("Rpg", 3)},
                   2,
                   25.0f,
                   true,
                   3},
        WeaponCase{"NoRocketsForASuit",
                   {Owned("DesertEagle", 12, true), Empty(), Owned("AK47", 30), Owned("Rpg", 3)},
                   3,
                   25.0f,
                   false,
                   2},
        WeaponCase{"NoRocketsAtArmsLength",
                   {Owned("DesertEagle", 12, true), Empty(), Owned("AK47", 30), Owned("Rpg", 3)},
                   3,
                   5.0f,
                   true,
                   2}),
    [](const auto& info) { return std::string(info.param.name); });

// The direction follows from comparing the two indices and does not wrap round: from 3 to 0 the
// answer is the previous button, though one step past the end might look shorter. An empty name
// means that the wanted slot is already in hand and nothing is to be pressed.
TEST(WeaponChoice, TheNextButtonGoesUpTheSlotsAndThePreviousOneDown) {
  EXPECT_EQ(WeaponChoice::SwitchToward(0, 3), BotInput::kNextWeapon);
  EXPECT_EQ(WeaponChoice::SwitchToward(3, 0), BotInput::kPreviousWeapon);
  EXPECT_TRUE(WeaponChoice::SwitchToward(2, 2).empty());
}

TEST(WeaponChoice, OnlyTheRifleFiresWhileTheTriggerIsHeld) {
  EXPECT_TRUE(WeaponChoice::Automatic("AK47"));
  for (const char* kind : {"DesertEagle", "Magnum", "Remington", "Rpg"}) EXPECT_FALSE(WeaponChoice::Automatic(kind));
}

}  // namespace
}  // namespace gorvak::test
