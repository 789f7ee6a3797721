#pragma once

#include "characters/Gadget.h"

namespace gorvak {

// While owned, every kill also pays its score as cash (target processing
// asks GadgetManager).
class CashForKills : public Gadget {
 public:
  void InitializeSpecific(CharacterData& aCharacterData, WeaponArray aWeaponArray) override;

 protected:
  std::string_view ClassName() const override { return "CashForKills"; }
};

}  // namespace gorvak
