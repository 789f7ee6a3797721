#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/RecordFields.h"

namespace gorvak {

// A mission: its targets and limits from the shared-data set "Missions"
// (entry "Mission" + number, mapped by field name), the running counters of
// the mission being played, and the stored progress.
struct MissionData {
  std::int32_t mission = 1;
  bool mainContentBuilt = false;
  bool completed = false;          // stored
  std::string target = "Default";  // target kind
  std::int32_t targetAmount = 1;
  std::int32_t targetsLeft = 1;
  std::int32_t time = 0;            // ms, running mission
  std::int32_t targetTime = 999999; // ms
  std::int32_t totalTime = 0;       // best time in ms, 0 = none yet (stored)
  std::int32_t score = 0;
  std::int32_t targetScore = 0;
  std::int32_t totalScore = 0;  // best score (stored)
  bool hiddenPackage = false;   // stored
  std::string spawnLocation = "Default";
  std::vector<std::string> enemySet;
  std::vector<std::string> rewards;
  std::string ambientStyle = "Level1";

  static const RecordFields<MissionData>& DataFields();
};

using MissionDataPtr = std::shared_ptr<MissionData>;

// Fills a record from its "Missions" entry by field name. A phone gives the
// player twice the time to beat, and every record filled from data says so:
// the one being played, the ones loaded from the save and the ones stored.
void FillMissionData(const DataDictionary& entry, MissionData& record);

}  // namespace gorvak
