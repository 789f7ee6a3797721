#include "missions/MissionManager.h"

#include "data/Data.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "platform/core/Log.h"

namespace gorvak {

void MissionManager::LoadMissionProgress(std::string_view aString) {
  if (!Data::Shared) {
    Log::Error("[MissionManager] LoadMissionProgress: there is no shared data to build the records from.");
    return;
  }
  for (MissionDataPtr& record : MissionProgress::Decode(aString, *Data::Shared)) {
    if (GetMissionIndex(*record) >= 0) {
      Log::Warning("[MissionManager] LoadMissionProgress: skipped Mission" + std::to_string(record->mission) +
                   ", it is stored already");
      continue;
    }
    missionProgress.push_back(std::move(record));
  }
}

void MissionManager::SaveMissionProgress() {
  GameData::missionProgress = MissionProgress::Encode(missionProgress);
  UserData::Save();
}

void MissionManager::StoreMissionProgress(const MissionDataPtr& aMissionData, bool aGorvakDead) {
  MissionProgress::Store(missionProgress, aMissionData, aGorvakDead, advanceMedal);
}

int MissionManager::GetMissionIndex(const MissionData& aMissionData) {
  return MissionProgress::GetMissionIndex(missionProgress, aMissionData);
}

MissionDataPtr MissionManager::GetMissionByID(int anID) {
  return MissionProgress::GetMissionByID(missionProgress, anID);
}

void MissionManager::NextMission() {
  GameData::mission += 1;
  if (GameData::unlockedMissions < GameData::mission) GameData::unlockedMissions = GameData::mission;
  if (GameData::mission > GameData::loopMissionsAt) GameData::mission = 1;
}

void MissionManager::ResetForTests() {
  missionProgress.clear();
  missionInProgress = false;
  advanceMedal = nullptr;
}

}  // namespace gorvak
