#include "characters/TimeFreeze.h"

namespace gorvak {

void TimeFreeze::InitializeSpecific(CharacterData& aCharacterData, const WeaponArray& aWeaponArray) {
  Gadget::InitializeSpecific(aCharacterData, aWeaponArray);
  characterData_ = &aCharacterData;
  Announce("Interface/GadgetBulletTime");
}

void TimeFreeze::Update() {}

}  // namespace gorvak
