// Setting a mission up: the log lines and the manager calls in their order,
// the branches found, the stored progress copied in, and what happens when
// the data or the level lacks something.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionFixture.h"
#include "missions/Mission.h"

namespace gorvak::test {
namespace {

// Keeps the lines that start with the manager's tag at info level, in the order they were logged.
// Lines from other parts of the program and the manager's own warnings and errors are left out, so
// the tests check those separately.
std::vector<std::string> InfoLines(const LogCapture& aLog) {
  std::vector<std::string> lines;
  for (const LogCapture::Line& line : aLog.Lines()) {
    if (line.level == LogLevel::Info && line.text.rfind("[MissionManager]", 0) == 0) lines.push_back(line.text);
  }
  return lines;
}

using MissionSetupTest = MissionFixture;

// Runs one mission from set-up to failure and compares two records of it: the log lines and the
// trace of manager calls. Both are compared whole, so an extra, lost or moved call fails the test.
TEST_F(MissionSetupTest, LogsAndCallsInOrderFromSetUpToTheEnd) {
  BuildLevel();
  LogCapture log;
  MissionManager::Get().SetupMission(1);
  MissionManager::Get().StartMission();
  MissionManager::Get().FailMission();
  EXPECT_EQ(InfoLines(log), (std::vector<std::string>{
                                "[MissionManager] SetupMission(1)",
                                "[MissionManager] InitalizeManagers()",
                                "[MissionManager] BuildUser() at location:Harbour",
                                "[MissionManager] SetupDestructibles()",
                                "[MissionManager] SetupUnits()",
                                "[MissionManager] SetupTraffic()",
                                "[MissionManager] StartMission()",
                                "[MissionManager] FailMission()",
                            }));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // The managers are initialized before the hero is added, and the level's own branches are
  // processed before those of the mission. Starting switches five things on and the cursor off.
  // Failing reverses each of them in the same order, and only then resets the spawners and
  // vehicles.
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "Initialize PoolManager",
                       "Initialize CharacterManager",
                       "Initialize VehicleManager",
                       "Initialize ProjectileManager",
                       "Initialize PickUpManager",
                       "Initialize SpawnerManager",
                       "Initialize ImpactManager",
                       "Initialize ExplosionManager",
                       "Initialize DestructibleManager",
                       "Initialize AreaDamageManager",
                       "Initialize WeaponManager",
                       "AddHero GorvakSpawnDefault",
                       "Camera Gorvak",
                       "ShopItems",
                       "Destructibles Street Dynamic Street ",
                       "Destructibles Buildings Building None DestructibleBuilding",
                       "Destructibles Misc Dynamic None Destructible reparent",
                       "Vehicles PlayerUnitsMain 0",
                       "Destructibles Mission/Mission1/Misc Dynamic None Destructible reparent",
                       "Vehicles Mission/Mission1/Units 2 icons",
                       "Vehicles Mission/Mission1/Props/Traffic 0 icons",
                       "Hero on",
                       "CameraInput on",
                       "Enemies on",
                       "VehiclesActive on",
                       "SpawnersActive on",
                       "Cursor off",
                       "Hero off",
                       "CameraInput off",
                       "Enemies off",
                       "VehiclesActive off",
                       "SpawnersActive off",
                       "Cursor on",
                       "ResetSpawners",
                       "ResetVehicles",
                   }));
}

// The level's "Misc" is a root object and each mission has its own; neither
// may be taken for the other, even when the mission's comes first.
TEST_F(MissionSetupTest, TheLevelsMiscAndTheMissionsMiscAreEachProcessedOnce) {
  // The mission's branch is built before the root objects, so a lookup by the bare name "Misc"
  // could meet the mission's one first.
  GameObject* holder = Make("Mission");
  GameObject* mission = Make("Mission1", holder);
  Make("Misc", mission);
  Make("Units", mission);
  Make("Misc");
  Make("PlayerUnitsMain");
  Make("GorvakSpawnDefault");
  MissionManager::Get().SetupMission(1);
  int level = 0;
  int own = 0;
  for (const std::string& line : trace) {
    // The space after the path ends the name, so a longer name starting with "Misc" is not
    // counted. The mission's branch is traced with its full path and cannot match this prefix.
    if (line.rfind("Destructibles Misc ", 0) == 0) ++level;
    if (line.rfind("Destructibles Mission/Mission1/Misc ", 0) == 0) ++own;
  }
  EXPECT_EQ(level, 1);
  EXPECT_EQ(own, 1);
}

// Mission 2 is set up in a level that also holds Mission1, to show that the record and the active
// branch both follow the number asked for.
TEST_F(MissionSetupTest, TheRecordComesFromDataWithItsTargetsLeftAndOnlyItsOwnChildIsActive) {
  BuildLevel();
  MissionManager::Get().SetupMission(2);
  const MissionDataPtr& data = MissionManager::Get().missionData;
  ASSERT_TRUE(data);
  EXPECT_EQ(data->mission, 2);
  EXPECT_EQ(data->target, "TrafficTaxi");
  // Set-up fills the targets still to be hit, unlike loading stored progress, which leaves the
  // count at 0.
  EXPECT_EQ(data->targetsLeft, 3);
  EXPECT_EQ(MissionManager::Get().missionState, MissionState::SetUp);
  // SetUp is a state of its own: the mission is ready, but it is not in progress until
  // StartMission is called.
  EXPECT_FALSE(MissionManager::Get().missionInProgress);
  // The inactive branch is looked up with the call that includes inactive objects, because it
  // still exists and has merely been switched off.
  EXPECT_FALSE(world().FindIncludingInactive("Mission/Mission1")->activeSelf());
  EXPECT_TRUE(world().Find("Mission/Mission2")->activeSelf());
  // The clock and the manager share the one record.
  ASSERT_TRUE(MissionManager::Get().missionScript);
  // This compares pointers. With two copies, a change made through one would not reach the other.
  EXPECT_EQ(MissionManager::Get().missionScript->missionData, data);
}

TEST_F(MissionSetupTest, TheHolderIsMadeWhenMissingAndItsClockIsReused) {
  // The spawn point is the sole object in the level, so the holder and the mission's branches are
  // all absent. Set-up creates the holder and merely warns about the branches.
  Make("GorvakSpawnDefault");
  {
    LogCapture log;
    MissionManager::Get().SetupMission(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no Mission1/Misc"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no Mission1/Units"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
  }
  GameObject* holder = world().Find("Mission");
  ASSERT_NE(holder, nullptr);
  Mission* clock = holder->GetComponent<Mission>();
  ASSERT_NE(clock, nullptr);
  // A second set-up must find the same holder and the same component. Adding another would leave
  // two clocks on one object. The kept clock still has to be given the new record.
  MissionManager::Get().SetupMission(1);
  EXPECT_EQ(holder->GetComponents<Mission>().size(), 1u);
  EXPECT_EQ(holder->GetComponent<Mission>(), clock);
  EXPECT_EQ(clock->missionData, MissionManager::Get().missionData);
}

// BuildLevel already supplies the default spawn, as the call order test shows, so both points
// exist here and the mission's own must be chosen.
TEST_F(MissionSetupTest, GorvakSpawnWinsOverTheDefault) {
  BuildLevel();
  Make("GorvakSpawn", world().Find("Mission/Mission1"));
  MissionManager::Get().SetupMission(1);
  EXPECT_NE(std::find(trace.begin(), trace.end(), "AddHero GorvakSpawn"), trace.end());
}

TEST_F(MissionSetupTest, AHeroThatCannotBeBuiltIsAnErrorAndARefusalIsNot) {
  struct Row {
    PlacementResult result;
    int errors;
  };
  // Placed and Refused are both ordinary results and log no error. Failed must log exactly one.
  for (const Row row :
       {Row{PlacementResult::Placed, 0}, Row{PlacementResult::Refused, 0}, Row{PlacementResult::Failed, 1}}) {
    heroResult = row.result;
    BuildLevel();
    LogCapture log;
    MissionManager::Get().SetupMission(1);
    EXPECT_EQ(log.Count(LogLevel::Error), row.errors) << static_cast<int>(row.result);
    // The level is built again for each row, so the old objects have to be gone first. The step
    // lets the engine finish removing them.
    world().DestroySceneObjects();
    engine_->Step();
  }
}

TEST_F(MissionSetupTest, AMissionWithoutAnEntryLogsAnErrorAndSetsNothingUp) {
  BuildLevel();
  // Mission 1 is set up first so that there is a record and a state to lose. A failed set-up must
  // clear both instead of leaving the earlier mission in place.
  MissionManager::Get().SetupMission(1);
  trace.clear();
  LogCapture log;
  MissionManager::Get().SetupMission(7);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no entry Mission7 in SharedData Missions"));
  EXPECT_FALSE(MissionManager::Get().missionData);
  EXPECT_EQ(MissionManager::Get().missionState, MissionState::None);
  EXPECT_TRUE(trace.empty());
  // Starting without a record must do nothing, so a failed set-up cannot turn into a running
  // mission.
  MissionManager::Get().StartMission();
  EXPECT_FALSE(MissionManager::Get().missionInProgress);
}

// The number after the path is the controller. It is 2 for these units in the call order test and
// drops to 0 once the switch in GameData is off.
TEST_F(MissionSetupTest, UnitsTakeTheEmptyControllerWhenTheAIControllerIsOff) {
  GameData::Get().AIController = false;
  BuildLevel();
  MissionManager::Get().SetupMission(1);
  EXPECT_NE(std::find(trace.begin(), trace.end(), "Vehicles Mission/Mission1/Units 0 icons"), trace.end());
}

TEST_F(MissionSetupTest, TheLevelsContentIsBuiltOncePerRecord) {
  BuildLevel();
  MissionManager::Get().SetupMission(1);
  trace.clear();
  // A repeated build for the same record processes the mission's own branches again. The street,
  // the buildings, the level's Misc and the player's units are left out, as they were handled
  // during set-up.
  MissionManager::Get().BuildMissionContent(1);
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "Destructibles Mission/Mission1/Misc Dynamic None Destructible reparent",
                       "Vehicles Mission/Mission1/Units 2 icons",
                       "Vehicles Mission/Mission1/Props/Traffic 0 icons",
                   }));
}

// The two rows differ in whether the package was found before. The other stored values are copied
// in either way.
TEST_F(MissionSetupTest, StoredProgressIsCopiedInAndAFoundPackageIsGone) {
  struct Row {
    bool found;
    bool packageLeft;
  };
  for (const Row row : {Row{false, true}, Row{true, false}}) {
    // The manager outlives the loop, so the first row's stored record has to go before the second
    // is added. Otherwise the lookup by number could still find the old one.
    MissionManager::Get().missionProgress.clear();
    auto stored = std::make_shared<MissionData>();
    stored->mission = 1;
    stored->completed = true;
    stored->totalTime = 45000;
    stored->totalScore = 900;
    stored->hiddenPackage = row.found;
    MissionManager::Get().missionProgress.push_back(stored);
    BuildLevel();
    Make("PickUpHiddenPackage_Prefab");
    MissionManager::Get().SetupMission(1);
    const MissionData& data = *MissionManager::Get().missionData;
    EXPECT_TRUE(data.completed);
    EXPECT_EQ(data.totalTime, 45000);
    EXPECT_EQ(data.totalScore, 900);
    EXPECT_EQ(data.hiddenPackage, row.found);
    // Sharing the stored object would let the running mission change saved progress before its
    // result has been merged.
    EXPECT_NE(MissionManager::Get().missionData, stored) << "the running record is a fresh one";
    // The package goes at once; its pickup at the end of the frame.
    EXPECT_EQ(world().Find("Mission/Mission1/HiddenPackage") != nullptr, row.packageLeft);
    // The pickup leaves at the end of the frame, so its absence can only be checked after one
    // step.
    engine_->Step();
    EXPECT_EQ(world().Find("PickUpHiddenPackage_Prefab") != nullptr, row.packageLeft);
    world().DestroySceneObjects();
    engine_->Step();
  }
}

// The time to beat is doubled on a phone in every record filled from data:
// the one being played, the ones loaded from the save and the one first
// stored by this run.
TEST_F(MissionSetupTest, APhoneDoublesTheTimeToBeatInEveryRecord) {
  struct Row {
    bool mobile;
    std::int32_t targetTime;
  };
  for (const Row row : {Row{false, 120000}, Row{true, 240000}}) {
    // A new manager drops the records of the previous row and the hooks set on it, so the calls
    // have to be recorded again before anything is set up.
    MissionManager::Get() = MissionManager{};
    RecordCalls();
    // The switch must be set before loading, because the target time is settled when a record is
    // filled from data.
    GameData::Get().mobile = row.mobile;
    MissionManager::Get().LoadMissionProgress(
        "{\"Mission1\":{\"completed\":true.\"totalTime\":1.\"totalScore\":1.\"hiddenPackage\":false}}");
    ASSERT_EQ(MissionManager::Get().missionProgress.size(), 1u);
    EXPECT_EQ(MissionManager::Get().missionProgress[0]->targetTime, row.targetTime) << "loaded";
    BuildLevel();
    MissionManager::Get().SetupMission(1);
    EXPECT_EQ(MissionManager::Get().missionData->targetTime, row.targetTime) << "live";
    // With the loaded record removed, completing the mission stores the running record as a new
    // entry instead of merging into an old one.
    MissionManager::Get().missionProgress.clear();
    MissionManager::Get().StartMission();
    MissionManager::Get().CompleteMission();
    ASSERT_EQ(MissionManager::Get().missionProgress.size(), 1u);
    // On a phone the value stays at 240000. Doubling it again while storing would give 480000.
    EXPECT_EQ(MissionManager::Get().missionProgress[0]->targetTime, row.targetTime) << "first stored";
    world().DestroySceneObjects();
    engine_->Step();
  }
}

}  // namespace
}  // namespace gorvak::test
