#include "missions/ShopItemManager.h"

namespace gorvak {

ShopItemManager& ShopItemManager::Get() {
  static ShopItemManager instance;
  return instance;
}

void ShopItemManager::InitializeShopItems() {}

}  // namespace gorvak
