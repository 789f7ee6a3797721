#pragma once

#include "characters/Gadget.h"

namespace gorvak {

// Pickups within reach fly to the hero for the rest of the mission.
class Magnet : public Gadget {
 public:
  void InitializeSpecific(CharacterData& aCharacterData, WeaponArray aWeaponArray) override;

 protected:
  std::string_view ClassName() const override { return "Magnet"; }
};

}  // namespace gorvak
