/*
 * Runs the base gadget set-up, then raises the pickup manager's magnet flag and announces the
 * gadget.
 */
#include "characters/Magnet.h"

#include "missions/PickUpManager.h"

namespace gorvak {

void Magnet::InitializeSpecific(CharacterData& aCharacterData, WeaponArray aWeaponArray) {
  Gadget::InitializeSpecific(aCharacterData, aWeaponArray);
  PickUpManager::Get().pickUpMagnetActive = true;
  Announce("Interface/GadgetCashMagnet");
}

}  // namespace gorvak
