// Buying shop items against the wallet, the save right after a purchase,
// and the owned items put into the level at set-up.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PickUpFixture.h"
#include "TestTempDir.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "missions/ShopItemManager.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/storage/PersistentStore.h"
#include "startup/GameState.h"

namespace gorvak::test {
namespace {

// Three items lack a usable price, each in its own way: ShopItem2 has no entry, ShopItem15 holds a
// word in place of a number, and ShopItem12 is negative. ShopItem11's 0 is a valid price and means
// free.
const char kShopShared[] =
    "ShopItems_Begin\n"
    "ShopItem1 [#CashPrice:20000]\n"
    "ShopItem3 [#CashPrice:12000]\n"
    "ShopItem6 [#CashPrice:1500]\n"
    "ShopItem10 [#CashPrice:50000]\n"
    "ShopItem11 [#CashPrice:0]\n"
    "ShopItem12 [#CashPrice:-5]\n"
    "ShopItem13 [#CashPrice:5000]\n"
    "ShopItem14 [#CashPrice:12500]\n"
    "ShopItem15 [#CashPrice:cheap]\n"
    "ShopItems_End\n";

// Works without an engine or a world, since buying touches only the texts, the wallet in GameData
// and the store.
class ShopItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before Start, because loading the save already reads the store; the tests' saves stay
    // in memory.
    PersistentStore::OpenInMemory();
    Start();
  }
  void TearDown() override { PersistentStore::OpenInMemory(); }

  // Start-up as far as the wallet goes: the texts, then the save.
  void Start() {
    // Clears the wallet held in memory but leaves the store alone. A test that calls Start a
    // second time therefore sees only what was really saved, as after a restart.
    gameState_.Reset();
    Data::Get().Initialize(ReadTestFile(Paths::AssetsDir() + "/Texts/Globals.txt"), kShopShared);
    UserData::Load();
    GameData::Get().Start();
  }

  GameState gameState_;
};

struct PurchaseRow {
  const char* name;
  std::int32_t cash;
  // Also the start of the list expected afterwards: a purchase is appended at its end.
  std::vector<std::string> owned;
  const char* item;
  bool bought;
  std::int32_t cashAfter;
  const char* logged;  // a line of the log that says why
};

class Purchases : public ShopItemTest, public ::testing::WithParamInterface<PurchaseRow> {};

// A purchase changes cash, list and store together, and a refused one changes none of them. The
// log line is checked as well, because the return value alone does not tell a short wallet from an
// item already owned or a bad price.
TEST_P(Purchases, TakeThePriceOrChangeNothing) {
  const PurchaseRow& row = GetParam();
  GameData::Get().cash = row.cash;
  GameData::Get().boughtShopItems = row.owned;
  // Puts the row's wallet into the store first, so that the text compared after a refusal was
  // written from the same state.
  UserData::Save();
  const std::string storedBefore = PersistentStore::GetString(UserData::kStoreKey);
  // Starts after the save, so only lines written from here on can match.
  LogCapture log;
  EXPECT_EQ(ShopItemManager::Get().Buy(row.item), row.bought);
  EXPECT_EQ(GameData::Get().cash, row.cashAfter);
  std::vector<std::string> listAfter = row.owned;
  if (row.bought) listAfter.emplace_back(row.item);
  EXPECT_EQ(GameData::Get().boughtShopItems, listAfter);
  EXPECT_TRUE(log.Contains(row.logged)) << row.logged;
  if (!row.bought) {
    // Even a rewrite of the save with different contents would count as a change here.
    EXPECT_EQ(PersistentStore::GetString(UserData::kStoreKey), storedBefore);
  }
}

// The limit is inclusive: 12000 buys an item priced at 12000 and leaves 0, while 11999 is refused.
// The bad prices are tried with 90000 in the wallet, so the refusal cannot come from lack of
// money.
INSTANTIATE_TEST_SUITE_P(
    Wallets, Purchases,
    ::testing::Values(
        PurchaseRow{"Affordable",
                    30000,
                    {},
                    "ShopItem13",
                    true,
                    25000,
                    "[ShopItems] Bought: ShopItem13. Congratualations on your new purchase."},
        PurchaseRow{"PriceEqualToTheCashLeavesNothing", 12000, {}, "ShopItem3", true, 0, "Bought: ShopItem3"},
        PurchaseRow{"OneDollarShort",
                    11999,
                    {},
                    "ShopItem3",
                    false,
                    11999,
                    "[ShopItems] NOT bought. ShopItem3 Price is: 12000. You own: 11999"},
        PurchaseRow{"AlreadyOwned",
                    90000,
                    {"ShopItem13"},
                    "ShopItem13",
                    false,
                    90000,
                    "[ShopItems] NOT bought. You already own ShopItem13!"},
        PurchaseRow{
            "ZeroPriceIsFreeAndLogged", 0, {}, "ShopItem11", true, 0, "[ShopItems] Price for: ShopItem11 returned 0!"},
        PurchaseRow{"NoPriceChangesNothing", 90000, {}, "ShopItem2", false, 90000, "no usable CashPrice"},
        PurchaseRow{"APriceOfAnotherKindChangesNothing", 90000, {}, "ShopItem15", false, 90000, "no usable CashPrice"},
        PurchaseRow{"NegativePriceChangesNothing", 90000, {}, "ShopItem12", false, 90000, "negative CashPrice"},
        PurchaseRow{"TheStarIsOnlyRecorded", 50000, {"ShopItem1"}, "ShopItem10", true, 0, "Bought: ShopItem10"}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing and a negative price must log one error each and no more, which makes exactly 2.
TEST_F(ShopItemTest, ABadPriceIsAnErrorLine) {
  GameData::Get().cash = 90000;
  LogCapture log;
  EXPECT_FALSE(ShopItemManager::Get().Buy("ShopItem2"));
  EXPECT_FALSE(ShopItemManager::Get().Buy("ShopItem12"));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// The test never saves by itself, so the stored text shows that Buy does: 20000 less 5000 is
// written as "Cash 15000".
TEST_F(ShopItemTest, ThePurchaseIsStoredAtOnceAndReadBackAfterARestart) {
  GameData::Get().cash = 20000;
  ASSERT_TRUE(ShopItemManager::Get().Buy("ShopItem13"));
  const std::string stored = PersistentStore::GetString(UserData::kStoreKey);
  EXPECT_NE(stored.find("BoughtShopItems [ShopItem13]"), std::string::npos) << stored;
  EXPECT_NE(stored.find("Cash 15000"), std::string::npos) << stored;

  // From here the values can only come from the store, because Start resets the state in memory
  // first.
  Start();
  EXPECT_EQ(GameData::Get().cash, 15000);
  EXPECT_EQ(GameData::Get().boughtShopItems, (std::vector<std::string>{"ShopItem13"}));
  EXPECT_TRUE(ShopItemManager::Get().IsBought("ShopItem13"));
  // Item ids are matched by case.
  EXPECT_FALSE(ShopItemManager::Get().IsBought("shopitem13"));
}

// Prices get a dollar sign and a comma between thousands, and a free item still reads "$0".
// CanAfford uses the same inclusive limit as Buy: 12499 is too little for 12500, and 12500 is
// enough.
TEST_F(ShopItemTest, PricesReadWithSeparators) {
  EXPECT_EQ(ShopItemManager::Get().PriceAsString("ShopItem14"), "$12,500");
  EXPECT_EQ(ShopItemManager::Get().PriceAsString("ShopItem6"), "$1,500");
  EXPECT_EQ(ShopItemManager::Get().PriceAsString("ShopItem11"), "$0");
  GameData::Get().cash = 12499;
  EXPECT_FALSE(ShopItemManager::Get().CanAfford("ShopItem14"));
  GameData::Get().cash = 12500;
  EXPECT_TRUE(ShopItemManager::Get().CanAfford("ShopItem14"));
}

// Set-up ----------------------------------------------------------------------

struct SetUpRow {
  const char* name;
  std::vector<std::string> owned;
  bool hero;
  bool signs;
  std::vector<std::string> given;  // to the hero, in order
  bool outfitOn;
  const char* logged;  // empty: nothing logged
};

// Built on the pickup fixture because set-up acts on a hero and on objects in a world. Its shared
// text has no ShopItems block, so handing out owned items must work without looking up a price.
class ShopSetUp : public PickUpFixture, public ::testing::WithParamInterface<SetUpRow> {};

// Writes the owned list directly, without buying, and then calls the set-up once. Hero and sign
// have to be in the world before that call, as the set-up looks for both.
TEST_P(ShopSetUp, HandsOutOwnedItemsOnceInPurchaseOrder) {
  const SetUpRow& row = GetParam();
  StandInHero* hero = row.hero ? AddHero(glm::vec3(0.0f)) : nullptr;
  GameObject* sign = nullptr;
  if (row.signs) {
    sign = world().CreateObject("OutfitSign", world().CreateObject("OutfitSigns"));
    // Starts switched off, so finding it on afterwards can only be the work of the set-up.
    sign->SetActive(false);
  }
  GameData::Get().boughtShopItems = row.owned;
  LogCapture log;
  ShopItemManager::Get().InitializeShopItems();
  if (hero) {
    EXPECT_EQ(hero->given, row.given);
  }
  if (sign) {
    EXPECT_EQ(sign->activeSelf(), row.outfitOn);
  }
  if (*row.logged) {
    EXPECT_TRUE(log.Contains(row.logged)) << row.logged;
  } else {
    // A quiet row fails on any warning or error, so ids that are unknown, empty or without an
    // effect at set-up must pass in silence.
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
  }
}

// Gifts follow the order of the owned list and not of the ids: ShopItem15 before ShopItem13 gives
// the Rpg first and then the Remington. A repeated ShopItem1 still gives one jetpack. Problems
// stay with the item that has them: a missing parking sign for ShopItem7 is logged and ShopItem13
// is still handed out, and without a hero his items are skipped while ShopItem6 still switches its
// sign on.
INSTANTIATE_TEST_SUITE_P(
    Owned, ShopSetUp,
    ::testing::Values(
        SetUpRow{"WeaponsInPurchaseOrder",
                 {"ShopItem15", "ShopItem13"},
                 true,
                 true,
                 {"Weapon Rpg", "Weapon Remington"},
                 false,
                 ""},
        SetUpRow{"TheMagnumToo", {"ShopItem12", "ShopItem14"}, true, true, {"Weapon Magnum", "Weapon AK47"}, false, ""},
        SetUpRow{"ARepeatedIdGivesOneJetpack",
                 {"ShopItem1", "ShopItem1", "ShopItem4"},
                 true,
                 true,
                 {"Jetpack", "GodMode"},
                 false,
                 ""},
        SetUpRow{
            "UnknownAndEmptyIdsAreIgnored", {"ShopItem99", "", "ShopItem10", "ShopItem2"}, true, true, {}, false, ""},
        SetUpRow{"TheOutfitSignIsSwitchedOn", {"ShopItem6"}, true, true, {}, true, ""},
        SetUpRow{"AMissingSignIsAnErrorAndTheRestStillApplies",
                 {"ShopItem7", "ShopItem13"},
                 true,
                 false,
                 {"Weapon Remington"},
                 false,
                 "the level has no ParkingSigns/ParkingSign"},
        SetUpRow{"WithoutAHeroHeroItemsAreSkipped",
                 {"ShopItem1", "ShopItem13", "ShopItem6"},
                 false,
                 true,
                 {},
                 true,
                 "ShopItem13 is owned but there is no hero"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gorvak::test
