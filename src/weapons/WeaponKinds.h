#pragma once

#include <string>

#include "characters/CharacterData.h"
#include "weapons/Weapon.h"

namespace gorvak {

// The hero's weapon kinds: each is its class name, its "Weapons" entry and
// the animation bool that raises it.
class DesertEagle final : public Weapon {
 public:
  DesertEagle() : Weapon("DesertEagle") {}
};

class Magnum final : public Weapon {
 public:
  Magnum() : Weapon("Magnum") {}
};

class Remington final : public Weapon {
 public:
  Remington() : Weapon("Remington") {}
};

class AK47 final : public Weapon {
 public:
  AK47() : Weapon("AK47") {}
};

class Rpg final : public Weapon {
 public:
  Rpg() : Weapon("Rpg") {}
};

// The weapon of an enemy or a boss: its entry is the one its owner's record
// names ("EnemyRifle").
class EnemyWeapon final : public Weapon {
 public:
  EnemyWeapon() : Weapon("EnemyWeapon") {}

 protected:
  std::string EntryName() const override { return characterData->weapon; }
};

}  // namespace gorvak
