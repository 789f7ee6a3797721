#pragma once

#include "data/ServiceSlot.h"

namespace gorvak {

// The shop's items. For now nothing bought appears in the level.
class ShopItemManager {
 public:
  static ShopItemManager& Get() { return ServiceSlot<ShopItemManager>::Get(); }

  // At mission set-up, right after the hero is placed: bought items appear.
  void InitializeShopItems();
};

}  // namespace gorvak
