#include "characters/Pigeon.h"

namespace gorvak {

void Pigeon::InitializeSpecific(CharacterData& aCharacterData, WeaponSlots aWeaponArray) {
  Gadget::InitializeSpecific(aCharacterData, aWeaponArray);
  Announce("Interface/GadgetHolyPigeon");
}

}  // namespace gorvak
