#include "characters/CashForKills.h"

namespace gorvak {

void CashForKills::InitializeSpecific(CharacterData& aCharacterData, const WeaponArray& aWeaponArray) {
  Gadget::InitializeSpecific(aCharacterData, aWeaponArray);
  Announce("Interface/GadgetPainKiller");
}

}  // namespace gorvak
