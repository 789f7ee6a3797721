/*
 * Turns the ids in GameData's boughtShopItems into effects at mission set-up, and adds ids to that
 * list when something is bought. InitializeShopItems walks the list and Apply sends each id either
 * to a sign in the level or to the hero found through findHero; an id that fits neither does
 * nothing here. Buy makes every check before it changes the list or the wallet, then saves. It
 * puts nothing into the level itself, so a bought item shows at the next InitializeShopItems
 * unless the caller uses one of the Create methods.
 */
#include "missions/ShopItemManager.h"

#include <algorithm>
#include <set>

#include "data/Data.h"
#include "data/DataError.h"
#include "data/GameData.h"
#include "data/GenericFunctionsScript.h"
#include "data/UserData.h"
#include "missions/MapIcons.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "vehicles/VehicleManager.h"

namespace gorvak {

namespace {

// The items handed to the hero at set-up, and the weapon each one gives
// (none for the jetpack and the invulnerability).
struct HeroItem {
  const char* id;
  const char* weapon;
};

// A row without a weapon needs its own branch in Apply: any such id other than ShopItem1 ends up
// as god mode.
constexpr HeroItem kHeroItems[] = {
    {"ShopItem1", nullptr},      {"ShopItem4", nullptr}, {"ShopItem12", "Magnum"},
    {"ShopItem13", "Remington"}, {"ShopItem14", "AK47"}, {"ShopItem15", "Rpg"},
};

const HeroItem* FindHeroItem(std::string_view id) {
  for (const HeroItem& item : kHeroItems) {
    if (id == item.id) return &item;
  }
  return nullptr;
}

// An object being destroyed can still be among the roots, so it is passed over in favour of a live
// one of the same name.
GameObject* FindRoot(std::string_view name) {
  for (const auto& root : World::Current().roots()) {
    if (root->name() == name && !root->IsDestroying()) return root.get();
  }
  return nullptr;
}

}  // namespace

void ShopItemManager::InitializeShopItems() {
  // The pointer is held for the whole walk because the finder may return a view made for this
  // call, and Apply only borrows it. An empty findHero counts as no hero, since calling it would
  // throw.
  const std::shared_ptr<RewardHero> hero = findHero ? findHero() : nullptr;
  std::set<std::string> applied;
  // A copy: handing out an item never changes the list, but a hero's
  // callback must not be able to pull it from under the walk.
  const std::vector<std::string> owned = GameData::Get().boughtShopItems;
  for (const std::string& id : owned) {
    // insert answers false for an id already seen, so a repeat is skipped and keeps its first
    // place: ShopItem12, ShopItem14, ShopItem12 hands out the Magnum, then the AK47, which stays
    // last.
    if (id.empty() || !applied.insert(id).second) continue;
    Apply(id, hero.get());
  }
}

void ShopItemManager::Apply(const std::string& shopItem, RewardHero* hero) {
  // The two signs belong to the level, so they are dealt with before the hero check and appear
  // even without a hero.
  if (shopItem == "ShopItem6") {
    CreateOutfitSign();
    return;
  }
  if (shopItem == "ShopItem7") {
    CreateParkingSign();
    return;
  }
  const HeroItem* item = FindHeroItem(shopItem);
  // Leaving before the hero check keeps items with nothing to hand over from logging the warning
  // below.
  if (!item) return;
  if (!hero) {
    Log::Warning("[ShopItems] " + shopItem + " is owned but there is no hero to hand it to");
    return;
  }
  if (item->weapon) {
    hero->AddWeapon(item->weapon);
  } else if (shopItem == "ShopItem1") {
    CreateJetpack();
  } else {
    hero->SetGodMode(true);
  }
}

bool ShopItemManager::IsBought(std::string_view shopItem) const {
  const std::vector<std::string>& owned = GameData::Get().boughtShopItems;
  return std::find(owned.begin(), owned.end(), shopItem) != owned.end();
}

// A price equal to the wallet is affordable, the same limit Buy uses. Price's DataError passes
// through to the caller.
bool ShopItemManager::CanAfford(std::string_view shopItem) const { return Price(shopItem) <= GameData::Get().cash; }

std::int32_t ShopItemManager::Price(std::string_view shopItem) const {
  if (!Data::Get().Shared) throw DataError("there is no shared data to read the shop's prices from");
  const std::int32_t price = Data::Get().Shared->At("ShopItems").d().At(shopItem).d().At("CashPrice").i();
  if (price == 0) Log::Warning("[ShopItems] Price for: " + std::string(shopItem) + " returned 0!");
  return price;
}

std::string ShopItemManager::PriceAsString(std::string_view shopItem) const {
  return "$" + GenericFunctionsScript::AddSeparatorInInt(Price(shopItem), ",");
}

bool ShopItemManager::Buy(std::string_view shopItem) {
  const std::string id(shopItem);
  if (IsBought(id)) {
    Log::Info("[ShopItems] NOT bought. You already own " + id + "!");
    return false;
  }
  std::int32_t price = 0;
  // Price throws on bad data, while Buy answers false, so the error is turned into a logged
  // refusal here.
  try {
    price = Price(id);
  } catch (const std::exception& error) {
    Log::Error("[ShopItems] NOT bought. " + id + " has no usable CashPrice in SharedData ShopItems: " + error.what());
    return false;
  }
  // A negative price would pass the wallet check and then add cash: -50 against a wallet of 100
  // would leave 150.
  if (price < 0) {
    Log::Error("[ShopItems] NOT bought. " + id + " has a negative CashPrice: " + std::to_string(price));
    return false;
  }
  GameData& game = GameData::Get();
  if (price > game.cash) {
    Log::Info("[ShopItems] NOT bought. " + id + " Price is: " + std::to_string(price) +
              ". You own: " + std::to_string(game.cash));
    return false;
  }
  game.boughtShopItems.push_back(id);
  game.cash -= price;
  // Saved only after both changes, so the item and its payment go together.
  UserData::Save();
  Log::Info("[ShopItems] Bought: " + id + ". Congratualations on your new purchase.");
  return true;
}

// Looks the hero up again instead of taking Apply's, because it can also be called on its own.
void ShopItemManager::CreateJetpack() {
  const std::shared_ptr<RewardHero> hero = findHero ? findHero() : nullptr;
  if (!hero) {
    Log::Warning("[ShopItems] CreateJetpack: there is no hero to fix the jetpack to");
    return;
  }
  hero->CreateJetpack();
}

GameObject* ShopItemManager::SwitchOnSign(std::string_view holderName, std::string_view signName) {
  GameObject* holder = World::HasCurrent() ? FindRoot(holderName) : nullptr;
  GameObject* sign = nullptr;
  if (holder) {
    // Only direct children are searched, and with several live matches the last one wins.
    for (const auto& child : holder->children()) {
      if (child->name() == signName && !child->IsDestroying()) sign = child.get();
    }
  }
  if (!sign) {
    Log::Error("[ShopItems] the level has no " + std::string(holderName) + "/" + std::string(signName) +
               "; the item is not shown");
    return nullptr;
  }
  sign->SetActive(true);
  return sign;
}

void ShopItemManager::CreateOutfitSign() {
  if (GameObject* sign = SwitchOnSign("OutfitSigns", "OutfitSign")) MapIcons::Create(*sign, "OutfitSign");
}

void ShopItemManager::CreateParkingSign() {
  GameObject* sign = SwitchOnSign("ParkingSigns", "ParkingSign");
  // Without the sign there is no parent to read vehicles from and nothing to mark on the map.
  if (!sign) return;
  VehicleManager::Get().AddVehiclesFromChildren(*sign, VehicleManager::CONTROLLER::Empty, true);
  MapIcons::Create(*sign, "ParkingSign");
}

}  // namespace gorvak
