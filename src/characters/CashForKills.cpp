/*
 * Completes the base gadget's set-up first, then announces itself with its own path.
 */
#include "characters/CashForKills.h"

namespace gorvak {

void CashForKills::InitializeSpecific(CharacterData& aCharacterData, WeaponArray aWeaponArray) {
  Gadget::InitializeSpecific(aCharacterData, aWeaponArray);
  Announce("Interface/GadgetPainKiller");
}

}  // namespace gorvak
