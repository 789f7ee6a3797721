/*
 * Looks weapon class names up in one fixed table of names and makers; Create and ClassNames both
 * walk kClasses, so a row added there can be made and is listed at once.
 */
#include "weapons/WeaponFactory.h"

#include "weapons/WeaponKinds.h"

namespace gorvak {

namespace {

struct WeaponClass {
  std::string_view name;
  std::unique_ptr<Weapon> (*make)();
};

// Returns the base pointer, so the makers of all kinds share one function type and fit the table.
template <class T>
std::unique_ptr<Weapon> Make() {
  return std::make_unique<T>();
}

constexpr WeaponClass kClasses[] = {
    {"DesertEagle", Make<DesertEagle>},
    {"Magnum", Make<Magnum>},
    {"Remington", Make<Remington>},
    {"AK47", Make<AK47>},
    {"Rpg", Make<Rpg>},
    {"EnemyWeapon", Make<EnemyWeapon>},
};

}  // namespace

std::unique_ptr<Weapon> WeaponFactory::Create(std::string_view aClassName) {
  for (const WeaponClass& weaponClass : kClasses) {
    if (weaponClass.name == aClassName) return weaponClass.make();
  }
  return nullptr;
}

std::vector<std::string_view> WeaponFactory::ClassNames() {
  std::vector<std::string_view> names;
  for (const WeaponClass& weaponClass : kClasses) names.push_back(weaponClass.name);
  return names;
}

}  // namespace gorvak
