#include "missions/MissionManager.h"

#include "data/Data.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "platform/core/Log.h"

namespace gorvak {

void MissionManager::LoadMissionProgress(std::string_view aString) {
  if (!Data::Get().Shared) {
    Log::Error("[MissionManager] LoadMissionProgress: there is no shared data to build the records from.");
    return;
  }
  for (MissionDataPtr& record : MissionProgress::Decode(aString, *Data::Get().Shared)) {
    if (GetMissionIndex(*record) >= 0) {
      Log::Warning("[MissionManager] LoadMissionProgress: skipped Mission" + std::to_string(record->mission) +
                   ", it is stored already");
      continue;
    }
    missionProgress.push_back(std::move(record));
  }
}

void MissionManager::SaveMissionProgress() {
  GameData::Get().missionProgress = MissionProgress::Encode(missionProgress);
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
  GameData::Get().mission += 1;
  if (GameData::Get().unlockedMissions < GameData::Get().mission) GameData::Get().unlockedMissions = GameData::Get().mission;
  if (GameData::Get().mission > GameData::Get().loopMissionsAt) GameData::Get().mission = 1;
}

}  // namespace gorvak
