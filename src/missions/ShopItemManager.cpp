#include "missions/ShopItemManager.h"

namespace gorvak {

void ShopItemManager::InitializeShopItems() {}

}  // namespace gorvak
