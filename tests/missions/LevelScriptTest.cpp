// The level behaviour: opening the level, pausing (also in bullet time),
// retrying and quitting, and what it leaves behind when it goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionFixture.h"
#include "missions/LevelScript.h"
#include "platform/audio/AudioListener.h"

namespace gorvak::test {
namespace {

class LevelScriptTest : public MissionFixture {
 protected:
  void SetUp() override {
    MissionFixture::SetUp();
    // The cameras of the shipped data, for the level's camera.
    Data::ResetToDefaults();
    Data::Initialize(ShippedText("Texts/Globals.txt"), ShippedText("SharedData.txt") + kMissionShared);
    SceneManager::Register("StartUp", [](World&) {});
    SceneManager::Register("Game", [](World& aWorld) {
      aWorld.CreateObject("Level")->AddComponent<LevelScript>();
    });
    SceneManager::SetBuildList({"StartUp", "Loading", "Game"});
  }

  // The start-up object kept across loads, and the level opened.
  LevelScript* OpenLevel() {
    world().KeepAcrossLoads(Make("StartUp"));
    interface_ = AddRecorder("Interface");
    world().KeepAcrossLoads(&interface_->gameObject());
    Scripts::interfaceScript = interface_;
    SceneManager::LoadScene("Game");
    engine_->Step();
    return static_cast<LevelScript*>(Scripts::levelScript.get());
  }

  RecordingBehaviour* interface_ = nullptr;
};

TEST_F(LevelScriptTest, OpenedWithoutStartUpItSwitchesToStartUp) {
  LogCapture log;
  LevelScript* level = Make("Level")->AddComponent<LevelScript>();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LevelScript] Switching to StartUp scene!"));
  EXPECT_FALSE(level->enabled());
  EXPECT_FALSE(Scripts::levelScript);
  engine_->Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "StartUp");
}

TEST_F(LevelScriptTest, OnlyLookedAtTheLevelStaysIdle) {
  RunOptions::Get().viewingScene = true;
  LogCapture log;
  Make("Level")->AddComponent<LevelScript>();
  engine_->Step();
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  EXPECT_FALSE(Scripts::levelScript);
  EXPECT_FALSE(SceneManager::HasPendingLoad());
  EXPECT_FALSE(MissionManager::missionData);
}

TEST_F(LevelScriptTest, ItRegistersAndStartsTheMissionOfTheGameData) {
  LevelScript* level = OpenLevel();
  ASSERT_NE(level, nullptr);
  EXPECT_FALSE(level->acceptUserInput);
  BuildLevel();
  GameData::mission = 2;
  level->StartLevel();
  EXPECT_TRUE(level->acceptUserInput);
  ASSERT_TRUE(MissionManager::missionData);
  EXPECT_EQ(MissionManager::missionData->mission, 2);
}

TEST_F(LevelScriptTest, PausingTwiceInBulletTimeThenResumingGivesBackBulletTime) {
  LevelScript* level = OpenLevel();
  Time::SetTimeScale(0.1f);
  LogCapture log;
  level->PauseGame();
  level->PauseGame();
  EXPECT_TRUE(Data::pause);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  level->UnPauseGame();
  EXPECT_FALSE(Data::pause);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
  EXPECT_EQ(interface_->calls, (std::vector<std::string>{"PauseGame", "UnPauseGame"}));
  int paused = 0;
  for (const auto& line : log.Lines()) paused += line.text == "[LevelScript] Game paused";
  EXPECT_EQ(paused, 1);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "the music volumes come from Misc";
}

TEST_F(LevelScriptTest, AnUnpauseWhileRunningDoesNothing) {
  LevelScript* level = OpenLevel();
  Time::SetTimeScale(0.1f);
  level->pTimeScale = 0.5f;
  level->UnPauseGame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
  EXPECT_TRUE(interface_->calls.empty());
}

TEST_F(LevelScriptTest, RetryAndQuitReloadTheGameAtNormalSpeed) {
  struct Row {
    bool retry;
    bool paused;
    bool retried;
  };
  for (const Row row : {Row{true, false, true}, Row{true, true, true}, Row{false, false, false},
                        Row{false, true, false}}) {
    LevelScript* level = OpenLevel();
    ASSERT_NE(level, nullptr);
    BuildLevel();
    level->StartLevel();
    MissionManager::StartMission();
    Time::SetTimeScale(0.1f);
    Time::SetFixedDeltaTime(0.002f);
    if (row.paused) level->PauseGame();
    Data::retried = !row.retried;
    LogCapture log;
    if (row.retry) {
      level->RetryGame();
    } else {
      level->QuitGame();
    }
    EXPECT_TRUE(log.Contains(LogLevel::Info, row.retry ? "Attempt to retry Level" : "Attempt to quit Level"));
    EXPECT_EQ(Data::retried, row.retried);
    EXPECT_FALSE(Data::pause);
    // Leaving stores the mission's progress first.
    EXPECT_EQ(MissionManager::missionState, MissionState::Aborted);
    EXPECT_NE(MissionManager::GetMissionByID(1), nullptr);
    EXPECT_TRUE(SceneManager::HasPendingLoad());
    engine_->Step();
    EXPECT_NE(Scripts::levelScript.get(), level) << "a new level";
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    MissionManager::missionProgress.clear();
  }
}

TEST_F(LevelScriptTest, WhenItGoesItGivesBackNormalTimeAndTheListenersVolume) {
  LevelScript* level = OpenLevel();
  Time::SetTimeScale(0.1f);
  Time::SetFixedDeltaTime(0.002f);
  AudioListener::SetVolume(0.3f);
  world().Destroy(&level->gameObject());
  engine_->Step();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_FALSE(Scripts::levelScript);
}

}  // namespace
}  // namespace gorvak::test
