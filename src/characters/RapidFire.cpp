/*
 * Sets the weapon manager's rapid-fire flag after the base set-up; the flag is its whole effect.
 */
#include "characters/RapidFire.h"

#include "weapons/WeaponManager.h"

namespace gorvak {

void RapidFire::InitializeSpecific(CharacterData& aCharacterData, WeaponArray aWeaponArray) {
  Gadget::InitializeSpecific(aCharacterData, aWeaponArray);
  WeaponManager::Get().rapidFire = true;
}

}  // namespace gorvak
