#pragma once

#include <string_view>

namespace gorvak {

// Whether the player owns the shop item (its name is among the bought ones
// of the game state, compared exactly).
bool IsShopItemBought(std::string_view shopItem);

}  // namespace gorvak
