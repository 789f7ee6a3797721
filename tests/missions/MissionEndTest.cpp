// Starting and ending a mission: the three ends, what each stores, the
// guards that make a second end harmless, and the clock.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MissionFixture.h"
#include "missions/Mission.h"
#include "startup/BeforeQuit.h"

namespace gorvak::test {
namespace {

using MissionEndTest = MissionFixture;

// Takes missions through set-up, start and one of three ends, and checks what an end leaves in the
// mission manager, GameData, the clocks and the interface. EndBy() maps an End to the manager's
// call, so that a test can loop over the ends or pair them. An end counts only while a mission is
// in progress and GameData allows ends. Tests that loop replace the whole MissionManager in each
// round, and must call RecordCalls() again, because the recorders live in the manager that was
// replaced. They then destroy the scene's objects and step once, so the next BuildLevel() starts
// from an empty scene.
enum class End { Complete, Fail, Abort };

void EndBy(End anEnd) {
  switch (anEnd) {
    case End::Complete: MissionManager::Get().CompleteMission(); break;
    case End::Fail: MissionManager::Get().FailMission(); break;
    case End::Abort: MissionManager::Get().AbortMission(); break;
  }
}

TEST_F(MissionEndTest, EachEndStoresAndSavesTheProgressAndTellsTheInterface) {
  struct Row {
    End end;
    MissionState state;
    const char* line;
    std::vector<std::string> interfaceCalls;
    bool completed;
  };
  const Row rows[] = {
      {End::Complete, MissionState::Completed, "[MissionManager] CompleteMission()", {"Results"}, true},
      {End::Fail, MissionState::Failed, "[MissionManager] FailMission()", {"GameOver"}, false},
      {End::Abort, MissionState::Aborted, "[MissionManager] AbortMission()", {}, false},
  };
  for (const Row& row : rows) {
    MissionManager::Get() = MissionManager{};
    RecordCalls();
    RecordingBehaviour* interface = AddRecorder("Interface");
    Scripts::Get().interfaceScript = interface;
    Play();
    MissionManager::Get().missionData->time = 50000;
    // Created after Play(), so lines logged by set-up and start are not captured.
    LogCapture log;
    EndBy(row.end);
    EXPECT_TRUE(log.Contains(LogLevel::Info, row.line));
    EXPECT_EQ(MissionManager::Get().missionState, row.state);
    EXPECT_FALSE(MissionManager::Get().missionInProgress);
    EXPECT_FALSE(Data::Get().pausingAllowed);
    EXPECT_EQ(interface->calls, row.interfaceCalls);
    ASSERT_EQ(MissionManager::Get().missionProgress.size(), 1u);
    EXPECT_EQ(MissionManager::Get().missionProgress[0]->completed, row.completed);
    EXPECT_NE(GameData::Get().missionProgress.find("Mission1"), std::string::npos) << "the progress string is saved";
    // Resetting the vehicles is the last recorded call of an end, whichever of the three it is.
    EXPECT_EQ(trace.back(), "ResetVehicles");
    world().DestroySceneObjects();
    engine_->Step();
  }
}

TEST_F(MissionEndTest, ClosingTheGameDuringAMissionStoresItsProgressFirst) {
  Data::Get().loadUserData = true;
  Play();
  MissionManager::Get().missionData->time = 50000;
  // Quitting goes through the same path as an abort, which is why the state below is Aborted and
  // the progress string is filled.
  StoreBeforeQuit();
  EXPECT_EQ(MissionManager::Get().missionState, MissionState::Aborted);
  ASSERT_EQ(MissionManager::Get().missionProgress.size(), 1u);
  EXPECT_NE(GameData::Get().missionProgress.find("Mission1"), std::string::npos) << "the progress string is saved";
}

// Goes through all nine pairs of a first and a second end. In each pair the second end is also
// tried between SetupMission() and StartMission(), where it must leave the state at SetUp.
TEST_F(MissionEndTest, AnEndIsIgnoredBeforeTheStartAfterAnEndAndWithEndsOff) {
  for (const End first : {End::Complete, End::Fail, End::Abort}) {
    for (const End second : {End::Complete, End::Fail, End::Abort}) {
      MissionManager::Get() = MissionManager{};
      RecordCalls();
      BuildLevel();
      MissionManager::Get().SetupMission(1);
      EndBy(second);
      EXPECT_EQ(MissionManager::Get().missionState, MissionState::SetUp) << "before the start";
      MissionManager::Get().StartMission();
      EndBy(first);
      const MissionState ended = MissionManager::Get().missionState;
      // A second end could leave the state alone and still switch input or reset vehicles again;
      // the unchanged length of the trace rules that out.
      const std::size_t calls = trace.size();
      const std::string progress = GameData::Get().missionProgress;
      EndBy(second);
      EXPECT_EQ(MissionManager::Get().missionState, ended);
      EXPECT_EQ(trace.size(), calls);
      EXPECT_EQ(GameData::Get().missionProgress, progress);
      world().DestroySceneObjects();
      engine_->Step();
    }
  }
  MissionManager::Get() = MissionManager{};
  RecordCalls();
  // With ends switched off the mission is started normally, and none of the three calls may stop
  // it.
  GameData::Get().missionEnds = false;
  Play();
  for (const End end : {End::Complete, End::Fail, End::Abort}) EndBy(end);
  EXPECT_TRUE(MissionManager::Get().missionInProgress);
  EXPECT_EQ(MissionManager::Get().missionState, MissionState::InProgress);
}

TEST_F(MissionEndTest, CompletionKeepsTheBestTimeAndScoreAndUnlocksTheNextMission) {
  struct Row {
    std::int32_t bestTime;
    std::int32_t time;
    std::int32_t expectedTime;
    std::int32_t bestScore;
    std::int32_t score;
    std::int32_t expectedScore;
  };
  // Lower is better for time, higher for score. With 45000 and 900 stored, a run of 50000 and 700
  // improves neither, so both old values stay. With 60000 and 500 stored, the same run replaces
  // both. A best time of 0 means that no earlier result is stored, and the run's own values are
  // taken.
  for (const Row row : {Row{45000, 50000, 45000, 900, 700, 900}, Row{0, 50000, 50000, 0, 700, 700},
                        Row{60000, 50000, 50000, 500, 700, 700}}) {
    MissionManager::Get() = MissionManager{};
    RecordCalls();
    // CompleteMission() moves both numbers on to 2, so each row has to set them back to 1.
    GameData::Get().mission = 1;
    GameData::Get().unlockedMissions = 1;
    if (row.bestTime > 0) {
      auto stored = std::make_shared<MissionData>();
      stored->mission = 1;
      stored->completed = true;
      stored->totalTime = row.bestTime;
      stored->totalScore = row.bestScore;
      // Added before Play(), as a result from an earlier session would be there before set-up.
      MissionManager::Get().missionProgress.push_back(stored);
    }
    Play();
    MissionManager::Get().missionData->time = row.time;
    MissionManager::Get().missionData->score = row.score;
    MissionManager::Get().CompleteMission();
    EXPECT_EQ(MissionManager::Get().missionData->totalTime, row.expectedTime);
    EXPECT_EQ(MissionManager::Get().missionData->totalScore, row.expectedScore);
    // The stored progress must hold the best time as well, not just the data of the running
    // mission.
    EXPECT_EQ(MissionManager::Get().GetMissionByID(1)->totalTime, row.expectedTime);
    EXPECT_EQ(GameData::Get().mission, 2);
    EXPECT_EQ(GameData::Get().unlockedMissions, 2);
    world().DestroySceneObjects();
    engine_->Step();
  }
}

TEST_F(MissionEndTest, TheLastMissionUnlocksOnePastTheLoopAndPlayStartsOver) {
  // With the loop at 2, finishing mission 2 raises the unlocked count to 3, while the mission to
  // play next wraps round to 1.
  GameData::Get().loopMissionsAt = 2;
  GameData::Get().mission = 2;
  GameData::Get().unlockedMissions = 2;
  Play(2);
  MissionManager::Get().CompleteMission();
  EXPECT_EQ(GameData::Get().unlockedMissions, 3);
  EXPECT_EQ(GameData::Get().mission, 1);
}

TEST_F(MissionEndTest, DyingOrLeavingInBulletTimeGivesBackNormalTime) {
  for (const End end : {End::Fail, End::Abort}) {
    MissionManager::Get() = MissionManager{};
    RecordCalls();
    Play();
    Time::SetTimeScale(0.1f);
    // Bullet time scales both clocks by the same factor: 0.02 times 0.1 is 0.002. An end has to
    // restore both of them.
    Time::SetFixedDeltaTime(0.002f);
    EndBy(end);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    world().DestroySceneObjects();
    engine_->Step();
  }
}

// The interface switches input back on when a cinematic shot ends; a
// mission that ended during the shot stays ended.
TEST_F(MissionEndTest, InputComesBackOnlyWhileTheMissionIsInProgress) {
  Play();
  MissionManager::Get().MissionInput(false);
  MissionManager::Get().FailMission();
  // The failure has switched input off and left its own lines. Emptying the trace means that
  // anything found below comes from MissionInput(true).
  trace.clear();
  MissionManager::Get().MissionInput(true);
  EXPECT_TRUE(trace.empty());
  EXPECT_FALSE(Data::Get().pausingAllowed);
}

TEST_F(MissionEndTest, TheHeroAndTheInterfaceAreReachedOnlyWhenTheyAreThere) {
  // RecordCalls() has put recorders in place of these two calls; the defaults are brought back so
  // that the real lookup of hero and interface runs.
  MissionManager::Get().calls.heroInput = MissionCalls::Default().heroInput;
  MissionManager::Get().calls.showCursor = MissionCalls::Default().showCursor;
  BuildLevel();
  MissionManager::Get().SetupMission(1);
  MissionManager::Get().StartMission();  // no hero, no interface: nothing to call, nothing breaks
  RecordingBehaviour* hero = AddRecorder("Gorvak");
  // Registered only after StartMission(), so the single recorded call belongs to
  // CompleteMission(). There is still no interface, and the mission completes all the same.
  Scripts::Get().gorvak = hero;
  MissionManager::Get().CompleteMission();
  EXPECT_EQ(hero->calls, (std::vector<std::string>{"AllowInput false"}));
  EXPECT_EQ(MissionManager::Get().missionState, MissionState::Completed);
}

// The clock ---------------------------------------------------------------

TEST_F(MissionEndTest, TheClockKeepsItsFractionsAtAnyFrameRateAndInBulletTime) {
  struct Row {
    int frames;
    double step;  // real seconds
    float scale;
    std::int32_t expected;
  };
  // Expected values are milliseconds of game time: 1440 frames of 1/144 s are 10 s, and at a scale
  // of 0.1 that gives 1000. In the third row a frame is worth only 0.1 ms, so a clock that dropped
  // fractions each frame would stay at 0 instead of reaching 600.
  for (const Row row : {Row{600, 1.0 / 60.0, 1.0f, 10000}, Row{1440, 1.0 / 144.0, 0.1f, 1000},
                        Row{6000, 1.0 / 1000.0, 0.1f, 600}, Row{600, 1.0 / 60.0, 0.0f, 0}}) {
    Mission clock;
    clock.missionData = std::make_shared<MissionData>();
    clock.missionData->time = 0;
    // The frame's game step as the clocks give it: a float.
    const float step = static_cast<float>(row.step) * row.scale;
    for (int i = 0; i < row.frames; ++i) clock.AddTime(step);
    EXPECT_NEAR(clock.missionData->time, row.expected, 1) << row.frames << " frames at " << row.scale;
  }
}

TEST_F(MissionEndTest, TheClockRunsOnlyWhileTheMissionIsInProgress) {
  BuildLevel();
  MissionManager::Get().SetupMission(1);
  for (int i = 0; i < 30; ++i) engine_->Step();
  EXPECT_EQ(MissionManager::Get().missionData->time, 0);
  MissionManager::Get().StartMission();
  for (int i = 0; i < 600; ++i) engine_->Step();
  // 600 steps come to about 10 s. The tolerance of 17 ms is one frame at 60 per second, as the
  // clock may be a frame ahead or behind.
  EXPECT_NEAR(MissionManager::Get().missionData->time, 10000, 17);
  // The comma operator guarantees the order: the mission fails first, and the time is read
  // afterwards.
  const std::int32_t atEnd = (MissionManager::Get().FailMission(), MissionManager::Get().missionData->time);
  for (int i = 0; i < 60; ++i) engine_->Step();
  EXPECT_EQ(MissionManager::Get().missionData->time, atEnd);
}

}  // namespace
}  // namespace gorvak::test
