/*
 * Connects the medal set to the mission manager and keeps a running maximum for MONEYMAN in place
 * of the common sum.
 */
#include "missions/MedalsManager.h"

#include <algorithm>
#include <memory>

#include "missions/MissionManager.h"
#include "startup/Scripts.h"

namespace gorvak {

void MedalsManager::Install() {
  Scripts::Get().medalsManager = std::make_unique<MedalsManager>();
  MissionManager::Get().advanceMedal = [](int aMedal) {
    MedalsBaseManager* medals = Scripts::Get().medalsManager.get();
    if (medals && !medals->IsMedalObtained(aMedal)) medals->UpdateMedal(aMedal, 1);
  };
}

std::optional<bool> MedalsManager::UpdateMedalSpecific(int aMedal, int aValue, const std::string&) {
  if (aMedal != Medal::MONEYMAN) return std::nullopt;
  // With 300 stored and a target of 1000, a value of 200 leaves 300, 500 stores 500 and 1500
  // stores 1000.
  SetProgress(aMedal, std::min(std::max(Progress(aMedal), aValue), Target(aMedal)));
  return true;
}

}  // namespace gorvak
