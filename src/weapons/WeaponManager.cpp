/*
 * Rebuilds the list of weapon kinds for a mission and finds a kind's position in it.
 */
#include "weapons/WeaponManager.h"

#include <algorithm>

#include "weapons/BoughtItems.h"

namespace gorvak {

void WeaponManager::Initialize() {
  rapidFire = false;
  availableWeapons.assign(std::begin(kWeaponNames), std::end(kWeaponNames));
  const std::string dropped = EnumName(IsItemBought(kMagnumShopItem) ? WEAPONS::DesertEagle : WEAPONS::Magnum);
  // One kind goes and the later ones move up: either way Remington moves from slot 2 to 1.
  std::erase(availableWeapons, dropped);
}

int WeaponManager::SlotOf(std::string_view aWeapon) const {
  const auto found = std::find(availableWeapons.begin(), availableWeapons.end(), aWeapon);
  return found == availableWeapons.end() ? -1 : static_cast<int>(found - availableWeapons.begin());
}

}  // namespace gorvak
