#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "weapons/Weapon.h"

namespace gorvak {

// Weapons made from their class name ("AK47", "EnemyWeapon"), as the hero
// makes his slots from the names of WeaponManager::WEAPONS.
class WeaponFactory {
 public:
  WeaponFactory() = delete;

  // A new weapon of that class, not yet set up; none for a name that is no
  // weapon class.
  static std::unique_ptr<Weapon> Create(std::string_view aClassName);
  // Every class name it knows, in table order.
  static std::vector<std::string_view> ClassNames();
};

}  // namespace gorvak
