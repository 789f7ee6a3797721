#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/ServiceSlot.h"
#include "missions/MissionCalls.h"
#include "missions/MissionData.h"
#include "missions/MissionProgress.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

class Mission;

// Where the mission being played stands.
enum class MissionState { None, SetUp, InProgress, Completed, Failed, Aborted };
const char* MissionStateName(MissionState state);

// Sets a mission up from the shared "Missions" set, wires the per-mission
// managers, places the hero and the mission's units, starts the mission and
// ends it as completed, failed or aborted, storing the progress. It also
// counts what the player destroys against the mission's target.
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

  // The object "Mission" holding one child per mission, and its clock.
  Handle<GameObject> missionHolder;
  Handle<Mission> missionScript;
  // The mission being played, made afresh at each set-up; the clock and the
  // interface read and write this same record.
  MissionDataPtr missionData;
  // How many of each type were destroyed in the running mission.
  std::map<std::string, std::int32_t> targetProgress;
  MissionState missionState = MissionState::None;
  // What set-up, start and end call in the other managers; tests put their own in.
  MissionCalls calls = MissionCalls::Default();

  // Progress records ------------------------------------------------------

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

  // Set-up ----------------------------------------------------------------

  // Everything a mission needs before its start, in order: the record, the
  // holder and its clock, the mission's own branch switched on, the stored
  // progress, the managers, the hero, the bought items and the content. A
  // mission without a "Missions" entry logs an error and sets nothing up.
  void SetupMission(std::int32_t aMission);
  // The eleven per-mission managers, in their fixed order.
  void InitializeManagers();
  void BuildUser();
  // Switches on the holder's child "Mission" + aMission and off the others.
  void ActivateMissionObject(std::int32_t aMission);
  // The level's props, buildings and player vehicles (once per record),
  // then the mission's props, units and traffic.
  void BuildMissionContent(std::int32_t aMission);
  void SetupDestructibles(std::int32_t aMission);
  void SetupUnits(std::int32_t aMission);
  void SetupTraffic(std::int32_t aMission);

  // Start and end ---------------------------------------------------------

  void StartMission();
  // Each end acts only while the mission is in progress and ends are
  // switched on (GameData::Get().missionEnds), so a second end changes nothing.
  void CompleteMission();
  void FailMission();
  void AbortMission();
  // Input of the hero, the camera, the enemies, the vehicles and the
  // spawners on or off; the pointer shows while input is off. Input comes
  // back only while the mission is in progress.
  void MissionInput(bool aState);
  void ResetManagers();

  // Targets ---------------------------------------------------------------

  // Books one destroyed thing of type aTarget worth aScore: score, cash for
  // kills, kill streak, medals, the counter of its type, and the completion
  // of the mission when the target count is reached. Only while in progress.
  void ProcessTarget(std::string_view aTarget, std::int32_t aScore = 0);

 private:
  // A mission ends only while in progress and while ends are switched on.
  bool MayEnd() const;
  // What failing and aborting share: input off, the mission over, the
  // progress stored and saved, the managers reset.
  void EndMission(MissionState state, bool gorvakDead);
};

}  // namespace gorvak
