#pragma once

#include "characters/Gadget.h"

namespace gorvak {

// The hero's weapons count their rate of fire down four times as fast. It
// makes no sound.
class RapidFire : public Gadget {
 public:
  void InitializeSpecific(CharacterData& aCharacterData, WeaponArray aWeaponArray) override;

 protected:
  std::string_view ClassName() const override { return "RapidFire"; }
};

}  // namespace gorvak
