#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/EnumNames.h"
#include "data/ServiceSlot.h"

namespace gorvak {

// The weapon kinds the hero's slots are made of in this mission, and the
// rapid-fire switch of the gadget.
class WeaponManager {
 public:
  enum class WEAPONS { DesertEagle = 0, Magnum = 1, Remington = 2, AK47 = 3, Rpg = 4 };
  static constexpr std::string_view kWeaponNames[] = {"DesertEagle", "Magnum", "Remington", "AK47", "Rpg"};
  friend constexpr std::span<const std::string_view> EnumNameTable(WEAPONS) { return kWeaponNames; }

  // Owning it trades the pistol for the magnum.
  static constexpr std::string_view kMagnumShopItem = "ShopItem12";

  static WeaponManager& Get() { return ServiceSlot<WeaponManager>::Get(); }

  std::vector<std::string> availableWeapons;
  // The player's weapons count their rate of fire down four times as fast.
  bool rapidFire = false;

  // At mission set-up: rapid fire off, and every kind but the pistol the
  // player does not own (the magnum with its shop item, else the pistol).
  void Initialize();
  // The slot of a kind in availableWeapons, or -1.
  int SlotOf(std::string_view aWeapon) const;
};

}  // namespace gorvak
