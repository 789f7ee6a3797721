/*
 * Searches the bought items one by one; an empty list gives false.
 */
#include "characters/BoughtItems.h"

#include <algorithm>

#include "data/GameData.h"

namespace gorvak {

bool IsShopItemBought(std::string_view shopItem) {
  const auto& bought = GameData::Get().boughtShopItems;
  return std::find(bought.begin(), bought.end(), shopItem) != bought.end();
}

}  // namespace gorvak
