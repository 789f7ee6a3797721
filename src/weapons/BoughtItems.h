#pragma once

#include <string_view>

namespace gorvak {

// Whether the player owns the shop item: its name is among the bought ones
// of the game state ("ShopItem2" unlimited ammunition, "ShopItem3" unlimited
// grenades, "ShopItem12" the magnum).
bool IsItemBought(std::string_view shopItem);

}  // namespace gorvak
