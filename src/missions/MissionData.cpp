#include "missions/MissionData.h"

namespace gorvak {

GORVAK_DATA_FIELDS(MissionData) {
  fields.Add(GORVAK_FIELD(MissionData, mission));
  fields.Add(GORVAK_FIELD(MissionData, mainContentBuilt));
  fields.Add(GORVAK_FIELD(MissionData, completed));
  fields.Add(GORVAK_FIELD(MissionData, target));
  fields.Add(GORVAK_FIELD(MissionData, targetAmount));
  fields.Add(GORVAK_FIELD(MissionData, targetsLeft));
  fields.Add(GORVAK_FIELD(MissionData, time));
  fields.Add(GORVAK_FIELD(MissionData, targetTime));
  fields.Add(GORVAK_FIELD(MissionData, totalTime));
  fields.Add(GORVAK_FIELD(MissionData, score));
  fields.Add(GORVAK_FIELD(MissionData, targetScore));
  fields.Add(GORVAK_FIELD(MissionData, totalScore));
  fields.Add(GORVAK_FIELD(MissionData, hiddenPackage));
  fields.Add(GORVAK_FIELD(MissionData, spawnLocation));
  fields.Add(GORVAK_FIELD(MissionData, enemySet));
  fields.Add(GORVAK_FIELD(MissionData, rewards));
  fields.Add(GORVAK_FIELD(MissionData, ambientStyle));
}

}  // namespace gorvak
