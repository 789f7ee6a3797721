/*
 * Gives gadgets their common set-up and empty default steps, so that a kind overrides just what it
 * needs; Initialize fills in the type and the clock before the kind's own set-up runs.
 */
#include "characters/Gadget.h"

#include "audio/AudioManager.h"
#include "data/ServiceSlot.h"
#include "missions/MissionManager.h"

namespace gorvak {

void Gadget::Initialize(CharacterData& aCharacterData, WeaponArray aWeaponArray) {
  // ClassName is virtual, so this is the name of the derived kind.
  type = std::string(ClassName());
  const MissionManager& missions = MissionManager::Get();
  // Without mission data the clock counts as 0.
  activationTime = missions.missionData ? missions.missionData->time : 0;
  InitializeSpecific(aCharacterData, aWeaponArray);
}

void Gadget::InitializeSpecific(CharacterData&, WeaponArray) { gadgetActive = true; }

void Gadget::Update() {}

void Gadget::ResetGadget() {}

void Gadget::SetGadgetActive(bool aState) { gadgetActive = aState; }

void Gadget::Destroy() {}

void Gadget::Announce(const std::string& aSoundEffect) {
  if (AudioManager* audio = ServiceSlot<AudioManager>::Find()) audio->PlaySFX(aSoundEffect, 1.0f);
}

}  // namespace gorvak
