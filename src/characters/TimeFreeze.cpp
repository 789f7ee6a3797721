/*
 * While the gadget is active, each update writes a full bulletTimeAsPercentage into the record
 * kept at initialisation, so whatever was spent since the last update is refilled.
 */
#include "characters/TimeFreeze.h"

#include "characters/CharacterData.h"

namespace gorvak {

void TimeFreeze::InitializeSpecific(CharacterData& aCharacterData, WeaponArray aWeaponArray) {
  Gadget::InitializeSpecific(aCharacterData, aWeaponArray);
  characterData_ = &aCharacterData;
  Announce("Interface/GadgetBulletTime");
}

void TimeFreeze::Update() {
  if (gadgetActive && characterData_ != nullptr) characterData_->bulletTimeAsPercentage = 1.0f;
}

}  // namespace gorvak
