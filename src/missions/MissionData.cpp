/*
 * Maps data entries onto mission records. DataFields pairs each field name with the member that
 * holds it, and FillMissionData parses an entry into a record and then adjusts the time to beat
 * for the platform.
 */
#include "missions/MissionData.h"

#include "data/GameData.h"
#include "data/GenericFunctionsScript.h"

namespace gorvak {

const RecordFields<MissionData>& MissionData::DataFields() {
  // A static local: the lambda runs once, on first use, and the returned reference stays valid for
  // later callers.
  static const RecordFields<MissionData> table = [] {
    RecordFields<MissionData> fields;
    fields.Add("mission", &MissionData::mission);
    fields.Add("mainContentBuilt", &MissionData::mainContentBuilt);
    fields.Add("completed", &MissionData::completed);
    fields.Add("target", &MissionData::target);
    fields.Add("targetAmount", &MissionData::targetAmount);
    fields.Add("targetsLeft", &MissionData::targetsLeft);
    fields.Add("time", &MissionData::time);
    fields.Add("targetTime", &MissionData::targetTime);
    fields.Add("totalTime", &MissionData::totalTime);
    fields.Add("score", &MissionData::score);
    fields.Add("targetScore", &MissionData::targetScore);
    fields.Add("totalScore", &MissionData::totalScore);
    fields.Add("hiddenPackage", &MissionData::hiddenPackage);
    fields.Add("spawnLocation", &MissionData::spawnLocation);
    fields.Add("enemySet", &MissionData::enemySet);
    fields.Add("rewards", &MissionData::rewards);
    fields.Add("ambientStyle", &MissionData::ambientStyle);
    return fields;
  }();
  return table;
}

void FillMissionData(const DataDictionary& entry, MissionData& record) {
  GenericFunctionsScript::ParseDictionaryToClass(entry, record);
  // Without a game (a tool reading progress) there is no phone either.
  const GameData* game = ServiceSlot<GameData>::Find();
  // This has to follow the parse, which would overwrite it: 60000 ms in the entry becomes 120000
  // on a phone.
  if (game && game->mobile) record.targetTime *= 2;
}

}  // namespace gorvak
