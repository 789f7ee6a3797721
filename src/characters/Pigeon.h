#pragma once

#include "characters/Gadget.h"

namespace gorvak {

// While owned, a lethal hit restores the hero instead of killing him (the
// hero asks GadgetManager).
class Pigeon : public Gadget {
 public:
  void InitializeSpecific(CharacterData& aCharacterData, WeaponArray aWeaponArray) override;

 protected:
  std::string_view ClassName() const override { return "Pigeon"; }
};

}  // namespace gorvak
