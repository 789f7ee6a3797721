#pragma once

#include <string_view>
#include <vector>

#include "data/ServiceSlot.h"
#include "missions/MissionData.h"
#include "missions/MissionProgress.h"

namespace gorvak {

// The mission manager's process-wide state. So far it holds the progress
// records and their string; setting up, running and ending missions join it.
class MissionManager {
 public:
  static MissionManager& Get() { return ServiceSlot<MissionManager>::Get(); }


  // One record per mission number, in the order they were first stored.
  std::vector<MissionDataPtr> missionProgress;
  // A mission is being played (between its start and its end).
  bool missionInProgress = false;
  // Advances a medal by one when it is not yet obtained; the medals manager
  // sets it when it is made. Until then no medal moves.
  MissionProgress::MedalAdvance advanceMedal;

  // Appends the records of a progress string ("Dynamic": none) built from
  // the shared "Missions" set. A string that does not parse adds nothing; a
  // member that does not parse or names a mission missing from "Missions" is
  // skipped; both with a warning, and start-up goes on.
  void LoadMissionProgress(std::string_view aString);
  // Encodes every record into GameData::Get().missionProgress and saves the user
  // data.
  void SaveMissionProgress();

  // Merges the mission just played into the records: the first outcome of a
  // mission becomes its record; later ones mark completion and the hidden
  // package, and keep the best score and time. A completion advances the
  // first-blood and mission-master medals, a death in a mission never
  // completed the man-down medal.
  void StoreMissionProgress(const MissionDataPtr& aMissionData, bool aGorvakDead = false);

  // Position of the first record with the mission's number, or -1.
  int GetMissionIndex(const MissionData& aMissionData);
  // The first record with that number, or none.
  MissionDataPtr GetMissionByID(int anID);

  // The next mission, unlocking it; play starts over after loopMissionsAt.
  void NextMission();
};

}  // namespace gorvak
