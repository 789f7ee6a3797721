/*
 * Runs a mission from set-up to its stored result. SetupMission builds the record, the clock, the
 * hero and the content, StartMission opens play, and ProcessTarget books hits until the target
 * amount is met and CompleteMission runs; FailMission and AbortMission are the other endings. The
 * record in missionData is shared with the Mission clock, which adds time to it while
 * missionInProgress is set. Each ending switches input off, stores and saves the progress and then
 * resets the managers.
 */
#include "missions/MissionManager.h"

#include <algorithm>
#include <string>

#include "characters/GadgetManager.h"
#include "data/Data.h"
#include "data/DataError.h"
#include "data/GameData.h"
#include "data/GenericFunctionsScript.h"
#include "data/UserData.h"
#include "missions/Mission.h"
#include "missions/MissionTime.h"
#include "missions/TargetGroups.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

// Indexed by the numeric value of MissionState, so the order must follow the enum.
constexpr const char* kStateNames[] = {"None", "SetUp", "InProgress", "Completed", "Failed", "Aborted"};

// The interface and the HUD are later arrivals: a call to an entry that is
// still empty is skipped.
void CallInterface(std::string_view operation) {
  if (Behaviour* interface = Scripts::Get().interfaceScript.get()) interface->CallOperation(operation);
}

// Needs no check of its own for an obtained medal, since MedalsBaseManager::UpdateMedal returns at
// once for one.
void UpdateMedal(int medal) {
  if (Scripts::Get().medalsManager) Scripts::Get().medalsManager->UpdateMedal(medal, 1);
}

// The HUD only shows what is booked: a call that fails is reported and the
// booking goes on.
void CallHud(std::string_view operation, std::string_view argument = {}) {
  Behaviour* panel = Scripts::Get().gamePanel.get();
  if (!panel) return;
  try {
    panel->CallOperation(operation, argument);
  } catch (const std::exception& error) {
    Log::Warning("[MissionManager] ProcessTarget: the HUD's " + std::string(operation) + " failed: " + error.what());
  }
}

// The score gain on the HUD. Without a HUD or a "PickUps"/"Score" entry it
// is skipped (with a warning for the entry), and the target is booked all
// the same.
void ShowScore(std::int32_t score) {
  if (!Scripts::Get().gamePanel) return;
  const DicEntry* pickUps = Data::Get().Shared ? Data::Get().Shared->Find("PickUps") : nullptr;
  if (!pickUps || pickUps->type != EntryType::DICT || !pickUps->d().Contains("Score")) {
    Log::Warning("[MissionManager] ProcessTarget: no PickUps entry Score; the score gain is not shown");
    return;
  }
  // Kind and amount go out as one text: a score of 50 is sent as "Score 50".
  CallHud("PickUp", "Score " + std::to_string(score));
}

// The level's own branches are root objects, so a mission's "Misc" is never
// taken for the level's.
GameObject* FindRootObject(std::string_view name) {
  if (!World::HasCurrent()) return nullptr;
  for (const auto& root : World::Current().roots()) {
    // An object already being destroyed is passed over, so no content is built on a branch that is
    // about to vanish.
    if (root->name() == name && !root->IsDestroying()) return root.get();
  }
  return nullptr;
}

GameObject* MissionChild(std::int32_t mission) {
  GameObject* holder = MissionManager::Get().missionHolder.get();
  return holder ? holder->Find("Mission" + std::to_string(mission)) : nullptr;
}

// The branch is looked up as a path below the holder: "Misc" of mission 3 is "Mission3/Misc". Null
// means that either the holder or the branch is absent.
GameObject* MissionBranch(std::int32_t mission, std::string_view branch) {
  GameObject* holder = MissionManager::Get().missionHolder.get();
  return holder ? holder->Find("Mission" + std::to_string(mission) + "/" + std::string(branch)) : nullptr;
}

// Absent shared data, an absent entry and an entry of the wrong type all give null, so
// SetupMission has a single failure to handle.
const DataDictionary* FindMissionEntry(std::int32_t mission) {
  const DicEntry* missions = Data::Get().Shared ? Data::Get().Shared->Find("Missions") : nullptr;
  if (!missions || missions->type != EntryType::DICT) return nullptr;
  const DicEntry* entry = missions->d().Find("Mission" + std::to_string(mission));
  return entry && entry->type == EntryType::DICT ? &entry->d() : nullptr;
}

// Removes a package the player has already found. The mission's own branch is searched first and
// the level's root objects after it. SetupMission calls this before it builds the content, so the
// package is gone by then.
void DestroyFoundPackage(std::int32_t mission) {
  GameObject* child = MissionChild(mission);
  GameObject* package = child ? GenericFunctionsScript::FindChild(child, "HiddenPackage") : nullptr;
  if (!package) package = FindRootObject("HiddenPackage");
  World& world = World::Current();
  if (package) world.DestroyImmediate(package);
  if (GameObject* pickUp = world.Find("PickUpHiddenPackage_Prefab")) world.Destroy(pickUp);
}

const DestructibleRequest kStreetProps{"Dynamic", "Street", "", false};
const DestructibleRequest kBuildings{"Building", "None", "DestructibleBuilding", false};
// Used both for the level's root "Misc" and for each mission's own "Misc" branch, so a change here
// affects both.
const DestructibleRequest kProps{"Dynamic", "None", "Destructible", true};

}  // namespace

const char* MissionStateName(MissionState state) { return kStateNames[static_cast<int>(state)]; }

// Progress records -----------------------------------------------------------

void MissionManager::LoadMissionProgress(std::string_view aString) {
  if (!Data::Get().Shared) {
    Log::Error("[MissionManager] LoadMissionProgress: there is no shared data to build the records from.");
    return;
  }
  for (MissionDataPtr& record : MissionProgress::Decode(aString, *Data::Get().Shared)) {
    // Checked against the growing list, so a record already held wins, and a mission that appears
    // twice in aString keeps its first record.
    if (GetMissionIndex(*record) >= 0) {
      Log::Warning("[MissionManager] LoadMissionProgress: skipped Mission" + std::to_string(record->mission) +
                   ", it is stored already");
      continue;
    }
    missionProgress.push_back(std::move(record));
  }
}

void MissionManager::SaveMissionProgress() {
  // The list is encoded into the globals before the save, which would otherwise write the progress
  // of an earlier call.
  GameData::Get().missionProgress = MissionProgress::Encode(missionProgress);
  UserData::Save();
}

void MissionManager::StoreMissionProgress(const MissionDataPtr& aMissionData, bool aGorvakDead) {
  if (!aMissionData) return;
  // advanceMedal is the callback that MedalsManager::Install sets. Counters it moves are in the
  // globals before SaveMissionProgress runs, so the endings store first and save second.
  MissionProgress::Store(missionProgress, aMissionData, aGorvakDead, advanceMedal);
}

int MissionManager::GetMissionIndex(const MissionData& aMissionData) {
  return MissionProgress::GetMissionIndex(missionProgress, aMissionData);
}

MissionDataPtr MissionManager::GetMissionByID(int anID) {
  return MissionProgress::GetMissionByID(missionProgress, anID);
}

void MissionManager::NextMission() {
  GameData& game = GameData::Get();
  game.mission += 1;
  // Unlocking comes before the wrap. With loopMissionsAt at 10, mission 9 leads to 10; mission 10
  // leads to 11, raises unlockedMissions to 11 if it was lower, and then starts over at 1.
  if (game.unlockedMissions < game.mission) game.unlockedMissions = game.mission;
  if (game.mission > game.loopMissionsAt) game.mission = 1;
}

// Set-up ---------------------------------------------------------------------

void MissionManager::SetupMission(std::int32_t aMission) {
  Log::Info("[MissionManager] SetupMission(" + std::to_string(aMission) + ")");
  const DataDictionary* entry = FindMissionEntry(aMission);
  if (!entry) {
    Log::Error("[MissionManager] SetupMission: no entry Mission" + std::to_string(aMission) +
               " in SharedData Missions; the mission is not set up");
    // Nor can the mission played before be started again by mistake.
    missionData.reset();
    missionState = MissionState::None;
    return;
  }
  // A new record each time, so score, time and mainContentBuilt begin at their defaults or the
  // entry's values rather than where the last mission left them.
  auto record = std::make_shared<MissionData>();
  FillMissionData(*entry, *record);
  // The argument decides the number, whatever the entry holds; a record whose entry names none
  // would otherwise keep the default 1.
  record->mission = aMission;
  record->targetsLeft = record->targetAmount;
  missionData = record;

  GameObject* holder = World::Current().Find("Mission");
  // An existing holder and clock are reused, so setting up again does not add a second clock that
  // counts the same time twice.
  if (!holder) holder = World::Current().CreateObject("Mission");
  missionHolder = holder;
  Mission* clock = holder->GetComponent<Mission>();
  if (!clock) clock = holder->AddComponent<Mission>();
  // Both hold the same record, so the time the clock adds is the time CompleteMission compares.
  clock->missionData = missionData;
  missionScript = clock;

  ActivateMissionObject(aMission);
  // Only the stored results are taken over; targets, limits and running counters stay as the data
  // gave them.
  if (const MissionDataPtr stored = GetMissionByID(aMission)) {
    missionData->completed = stored->completed;
    missionData->totalTime = stored->totalTime;
    missionData->totalScore = stored->totalScore;
    missionData->hiddenPackage = stored->hiddenPackage;
    if (missionData->hiddenPackage) DestroyFoundPackage(aMission);
  }
  // Hits left from the mission before would count towards this one and could complete it early.
  targetProgress.clear();
  missionInProgress = false;
  missionState = MissionState::SetUp;
  // The order matters: the managers are initialized before the hero, the shop items and the
  // vehicles and destructibles are handed to them.
  InitializeManagers();
  BuildUser();
  calls.initializeShopItems();
  BuildMissionContent(missionData->mission);
}

void MissionManager::InitializeManagers() {
  Log::Info("[MissionManager] InitalizeManagers()");
  for (const MissionCalls::Step& step : calls.initializeSteps) step.initialize();
}

void MissionManager::BuildUser() {
  Log::Info("[MissionManager] BuildUser() at location:" + missionData->spawnLocation);
  World& world = World::Current();
  GameObject* spawn = world.Find("GorvakSpawn");
  // GorvakSpawnDefault stands in when the scene has no GorvakSpawn. Without either, or when the
  // hero cannot be placed, the error is logged and set-up goes on, camera settings included.
  if (!spawn) spawn = world.Find("GorvakSpawnDefault");
  if (!spawn) {
    Log::Error("[MissionManager] BuildUser: neither GorvakSpawn nor GorvakSpawnDefault is in the scene");
  } else if (calls.addHero(*spawn) == PlacementResult::Failed) {
    Log::Error("[MissionManager] BuildUser: the hero could not be built at " + spawn->name());
  }
  calls.cameraSettings("Gorvak");
}

void MissionManager::ActivateMissionObject(std::int32_t aMission) {
  GameObject* holder = missionHolder.get();
  if (!holder) return;
  const std::string name = "Mission" + std::to_string(aMission);
  // Switches on the child with this mission's name and switches off every other child of the
  // holder, whatever it is called.
  for (const auto& child : holder->children()) child->SetActive(child->name() == name);
}

void MissionManager::BuildMissionContent(std::int32_t aMission) {
  // Guards the content that belongs to the level rather than to one mission. The flag sits in the
  // record, so it holds only until SetupMission makes the next one.
  if (!missionData->mainContentBuilt) {
    const auto level = [this](std::string_view name, const DestructibleRequest& request) {
      if (GameObject* branch = FindRootObject(name)) {
        calls.addDestructiblesFromChildren(*branch, request);
      } else {
        Log::Warning("[MissionManager] BuildMissionContent: no " + std::string(name) + " in the level");
      }
    };
    level("Street", kStreetProps);
    level("Buildings", kBuildings);
    level("Misc", kProps);
    World& world = World::Current();
    if (GameObject* main = world.Find("PlayerUnitsMain")) {
      calls.addVehiclesFromChildren(*main, VehicleManager::CONTROLLER::Empty, false);
    } else {
      Log::Warning("[MissionManager] BuildMissionContent: no PlayerUnitsMain in the level");
    }
    // PlayerUnits is optional, so its absence is not reported, unlike that of PlayerUnitsMain.
    if (GameObject* more = world.Find("PlayerUnits")) {
      calls.addVehiclesFromChildren(*more, VehicleManager::CONTROLLER::Empty, false);
    }
    missionData->mainContentBuilt = true;
  }
  SetupDestructibles(aMission);
  SetupUnits(aMission);
  SetupTraffic(aMission);
}

void MissionManager::SetupDestructibles(std::int32_t aMission) {
  Log::Info("[MissionManager] SetupDestructibles()");
  GameObject* misc = MissionBranch(aMission, "Misc");
  if (!misc) {
    Log::Warning("[MissionManager] SetupDestructibles: no Mission" + std::to_string(aMission) + "/Misc");
    return;
  }
  calls.addDestructiblesFromChildren(*misc, kProps);
}

void MissionManager::SetupUnits(std::int32_t aMission) {
  Log::Info("[MissionManager] SetupUnits()");
  GameObject* units = MissionBranch(aMission, "Units");
  if (!units) {
    Log::Warning("[MissionManager] SetupUnits: no Mission" + std::to_string(aMission) + "/Units");
    return;
  }
  // Mission units get the AI controller only while the AIController flag in the globals is set.
  // They ask for map icons, which the level's own vehicles do not.
  const auto controller =
      GameData::Get().AIController ? VehicleManager::CONTROLLER::AI : VehicleManager::CONTROLLER::Empty;
  calls.addVehiclesFromChildren(*units, controller, true);
}

void MissionManager::SetupTraffic(std::int32_t aMission) {
  Log::Info("[MissionManager] SetupTraffic()");
  GameObject* traffic = GenericFunctionsScript::FindChild(MissionChild(aMission), "Traffic");
  // Traffic gets the Empty controller whatever AIController says, and a mission without traffic is
  // no cause for a warning.
  if (traffic) calls.addVehiclesFromChildren(*traffic, VehicleManager::CONTROLLER::Empty, true);
}

// Start and end --------------------------------------------------------------

bool MissionManager::MayEnd() const { return missionInProgress && GameData::Get().missionEnds; }

// The ending that failure and abort share; they differ in the state and in gorvakDead. Callers
// check MayEnd first, and clearing missionInProgress here makes any further call to end the
// mission do nothing.
void MissionManager::EndMission(MissionState state, bool gorvakDead) {
  MissionInput(false);
  missionInProgress = false;
  missionState = state;
  StoreMissionProgress(missionData, gorvakDead);
  SaveMissionProgress();
  ResetManagers();
}

void MissionManager::StartMission() {
  Log::Info("[MissionManager] StartMission()");
  if (!missionData) {
    Log::Error("[MissionManager] StartMission: no mission is set up");
    return;
  }
  // Set before the input is switched on, because MissionInput(true) returns without effect while
  // no mission is in progress.
  missionInProgress = true;
  missionState = MissionState::InProgress;
  MissionInput(true);
}

void MissionManager::CompleteMission() {
  if (!MayEnd()) return;
  Log::Info("[MissionManager] CompleteMission()");
  MissionInput(false);
  missionInProgress = false;
  missionState = MissionState::Completed;
  missionData->completed = true;
  // A totalTime of 0 means no best time yet, and a plain minimum would keep that 0 for good. A
  // first run of 50000 ms stores 50000; a later one of 60000 leaves it, and one of 42000 replaces
  // it.
  missionData->totalTime =
      missionData->totalTime == 0 ? missionData->time : std::min(missionData->time, missionData->totalTime);
  missionData->totalScore = std::max(missionData->score, missionData->totalScore);
  // Moves on before SaveMissionProgress, so the new mission number and unlock are in the globals
  // when the save runs.
  NextMission();
  StoreMissionProgress(missionData);
  SaveMissionProgress();
  ResetManagers();
  // Called last, once the results are stored and the managers reset.
  CallInterface("Results");
}

void MissionManager::FailMission() {
  if (!MayEnd()) return;
  Log::Info("[MissionManager] FailMission()");
  EndMission(MissionState::Failed, true);
  MissionTime::RestoreNormalTime();
  CallInterface("GameOver");
}

void MissionManager::AbortMission() {
  if (!MayEnd()) return;
  Log::Info("[MissionManager] AbortMission()");
  // Unlike a failure, an abort is stored with gorvakDead false and makes no call to the interface.
  EndMission(MissionState::Aborted, false);
  MissionTime::RestoreNormalTime();
}

void MissionManager::MissionInput(bool aState) {
  // A mission that ended during a cinematic shot stays without input when
  // the shot gives it back.
  if (aState && !missionInProgress) return;
  calls.heroInput(aState);
  calls.cameraInput(aState);
  calls.enemiesInput(aState);
  calls.vehiclesActive(aState);
  calls.spawnersActive(aState);
  calls.showCursor(!aState);
  // Pausing follows input, so it is off during a cinematic shot and after the mission has ended.
  Data::Get().pausingAllowed = aState;
}

void MissionManager::ResetManagers() {
  calls.resetSpawners();
  calls.resetVehicles();
}

// Targets --------------------------------------------------------------------

void MissionManager::ProcessTarget(std::string_view aTarget, std::int32_t aScore) {
  if (!missionInProgress || !missionData) return;
  missionData->score += aScore;
  ShowScore(aScore);
  // A type counts as a kill when "Enemy" appears anywhere in it. The cash, given only to an owner
  // of the gadget, equals the score of the hit.
  if (aTarget.find("Enemy") != std::string_view::npos) {
    if (GadgetManager::Get().GadgetOwned("CashForKills")) GameData::Get().AddCash(aScore);
    CallHud("AddKillStreakKill");
    UpdateMedal(Medal::THEBUTCHER);
  }
  // Every rule is tried, so one hit can advance several medals.
  for (const TargetGroups::MedalRule& rule : TargetGroups::MedalRules()) {
    if (rule.Matches(aTarget)) UpdateMedal(rule.medal);
  }
  const std::string type(aTarget);
  targetProgress[type] += 1;

  const std::vector<std::string>* group = TargetGroups::Members(missionData->target);
  std::int32_t total = 0;
  bool counted = true;
  if (group) {
    // A group counts the hits on all its members together: 3 on one and 2 on another make 5. Only
    // a hit on a member lowers targetsLeft.
    for (const std::string& member : *group) {
      if (const auto found = targetProgress.find(member); found != targetProgress.end()) total += found->second;
    }
    if (std::find(group->begin(), group->end(), type) != group->end()) missionData->targetsLeft -= 1;
  } else {
    if (type == missionData->target) missionData->targetsLeft -= 1;
    const auto found = targetProgress.find(missionData->target);
    // Until the mission's own kind has been hit once there is nothing to compare, so a target
    // amount of 0 is not met by hitting something else.
    counted = found != targetProgress.end();
    if (counted) total = found->second;
  }
  // A hit raises its counter by one, so the total arrives at the amount rather than jumping past
  // it. With an amount of 5 the fifth matching hit completes the mission; missionInProgress is
  // then clear and later hits return at the top.
  if (counted && total == missionData->targetAmount) CompleteMission();
}

}  // namespace gorvak
