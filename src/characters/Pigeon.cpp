/*
 * Runs the base gadget set-up and announces the pigeon, nothing more.
 */
#include "characters/Pigeon.h"

namespace gorvak {

void Pigeon::InitializeSpecific(CharacterData& aCharacterData, WeaponArray aWeaponArray) {
  Gadget::InitializeSpecific(aCharacterData, aWeaponArray);
  Announce("Interface/GadgetHolyPigeon");
}

}  // namespace gorvak
