#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/ServiceSlot.h"
#include "missions/RewardHero.h"

namespace gorvak {

class GameObject;

// The fifteen shop items ("ShopItem1" to "ShopItem15"): what each costs (the
// shared "ShopItems" set, "CashPrice"), whether it is owned
// (GameData::boughtShopItems, in purchase order), buying it against the
// wallet, and putting the owned items into the level at each mission set-up.
// Items that are standing rules (unlimited ammunition, doubled cash, map
// icons) are read with IsBought where they apply.
class ShopItemManager {
 public:
  static ShopItemManager& Get() { return ServiceSlot<ShopItemManager>::Get(); }

  static constexpr int kItemCount = 15;

  // The hero the items are handed to; tests put their own in.
  RewardHeroFinder findHero = FindRewardHero;

  // At mission set-up, right after the hero is placed: each owned id once,
  // in purchase order (the last weapon handed out is the one in his hand).
  void InitializeShopItems();

  bool IsBought(std::string_view shopItem) const;
  bool CanAfford(std::string_view shopItem) const;
  // "CashPrice" of the item; a missing entry or price, or one of another
  // kind, is a data error (DataError). A price of 0 is logged and free.
  std::int32_t Price(std::string_view shopItem) const;
  // "$12,500".
  std::string PriceAsString(std::string_view shopItem) const;
  // Appends the item, takes its price from the wallet and saves the user
  // data at once. False, with the reason logged and nothing changed, when it
  // is owned, cannot be afforded, or has no usable price.
  bool Buy(std::string_view shopItem);

  void CreateJetpack();
  void CreateOutfitSign();
  void CreateParkingSign();

 private:
  void Apply(const std::string& shopItem, RewardHero* hero);
  // The sign named signName under the root object holderName, switched on;
  // none, with an error logged, when the level lacks either.
  GameObject* SwitchOnSign(std::string_view holderName, std::string_view signName);
};

}  // namespace gorvak
