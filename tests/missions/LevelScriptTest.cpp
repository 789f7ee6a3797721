// The level behaviour: opening the level, pausing (also in bullet time),
// retrying and quitting, and what it leaves behind when it goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionFixture.h"
#include "missions/LevelScript.h"
#include "platform/audio/AudioListener.h"
#include "platform/input/InputConfig.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyboardMouse.h"
#include "startup/InputManager.h"

namespace gorvak::test {
namespace {

class LevelScriptTest : public MissionFixture {
 protected:
  void SetUp() override {
    MissionFixture::SetUp();
    // The cameras of the shipped data, for the level's camera.
    Data::Get() = Data{};
    // The fixture's SetUp() has read the mission blocks alone, so Data is emptied and read again
    // with those blocks appended to the shipped shared data.
    Data::Get().Initialize(ShippedText("Texts/Globals.txt"), ShippedText("SharedData.txt") + kMissionShared);
    SceneManager::Register("StartUp", [](World&) {});
    SceneManager::Register("Game", [](World& aWorld) { aWorld.CreateObject("Level")->AddComponent<LevelScript>(); });
    SceneManager::SetBuildList({"StartUp", "Loading", "Game"});
  }

  // The start-up object kept across loads, and the level opened.
  LevelScript* OpenLevel() {
    // Without a kept start-up object the level disables itself and switches to StartUp. Both
    // objects are marked before the load, so that they outlive the change of scene.
    world().KeepAcrossLoads(Make("StartUp"));
    interface_ = AddRecorder("Interface");
    world().KeepAcrossLoads(&interface_->gameObject());
    SceneManager::LoadScene("Game");
    // LoadScene() leaves the load pending; the level exists only after this step.
    engine_->Step();
    // The interface registers itself in each scene it opens.
    Scripts::Get().interfaceScript = interface_;
    return static_cast<LevelScript*>(Scripts::Get().levelScript.get());
  }

  RecordingBehaviour* interface_ = nullptr;
};

TEST_F(LevelScriptTest, OpenedWithoutStartUpItSwitchesToStartUp) {
  LogCapture log;
  // The level reacts while it is being added: the warning and the disabled state are there before
  // any step, and only the change of scene waits for Step().
  LevelScript* level = Make("Level")->AddComponent<LevelScript>();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LevelScript] Switching to StartUp scene!"));
  EXPECT_FALSE(level->enabled());
  EXPECT_FALSE(Scripts::Get().levelScript);
  engine_->Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "StartUp");
}

TEST_F(LevelScriptTest, OnlyLookedAtTheLevelStaysIdle) {
  MissionRunOptions::Get().viewingScene = true;
  LogCapture log;
  Make("Level")->AddComponent<LevelScript>();
  engine_->Step();
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  EXPECT_FALSE(Scripts::Get().levelScript);
  EXPECT_FALSE(SceneManager::HasPendingLoad());
  EXPECT_FALSE(MissionManager::Get().missionData);
}

TEST_F(LevelScriptTest, ItRegistersAndStartsTheMissionOfTheGameData) {
  LevelScript* level = OpenLevel();
  ASSERT_NE(level, nullptr);
  EXPECT_FALSE(level->acceptUserInput);
  BuildLevel();
  // Mission 2 is not the first mission, so the check below shows that StartLevel() takes the
  // number from GameData.
  GameData::Get().mission = 2;
  level->StartLevel();
  EXPECT_TRUE(level->acceptUserInput);
  ASSERT_TRUE(MissionManager::Get().missionData);
  EXPECT_EQ(MissionManager::Get().missionData->mission, 2);
}

TEST_F(LevelScriptTest, PausingTwiceInBulletTimeThenResumingGivesBackBulletTime) {
  LevelScript* level = OpenLevel();
  Time::SetTimeScale(0.1f);
  LogCapture log;
  level->PauseGame();
  // The second pause finds a time scale of 0. Storing that over the 0.1 kept by the first would
  // leave the game frozen after UnPauseGame(), so it must change nothing, log nothing and not
  // reach the interface.
  level->PauseGame();
  EXPECT_TRUE(Data::Get().pause);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  level->UnPauseGame();
  EXPECT_FALSE(Data::Get().pause);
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
  // A planted value: if UnPauseGame() restored the stored scale without checking for a pause, the
  // clock would read 0.5 instead of 0.1.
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
  for (const Row row :
       {Row{true, false, true}, Row{true, true, true}, Row{false, false, false}, Row{false, true, false}}) {
    LevelScript* level = OpenLevel();
    ASSERT_NE(level, nullptr);
    BuildLevel();
    level->StartLevel();
    MissionManager::Get().StartMission();
    Time::SetTimeScale(0.1f);
    Time::SetFixedDeltaTime(0.002f);
    if (row.paused) level->PauseGame();
    // Preset to the opposite of the expected value, so the check passes only if RetryGame() or
    // QuitGame() really writes the flag: true for a retry, false for a quit.
    Data::Get().retried = !row.retried;
    const Handle<Behaviour> oldLevel = Scripts::Get().levelScript;
    ASSERT_EQ(oldLevel.get(), level);
    LogCapture log;
    if (row.retry) {
      level->RetryGame();
    } else {
      level->QuitGame();
    }
    EXPECT_TRUE(log.Contains(LogLevel::Info, row.retry ? "Attempt to retry Level" : "Attempt to quit Level"));
    EXPECT_EQ(Data::Get().retried, row.retried);
    EXPECT_FALSE(Data::Get().pause);
    // Leaving stores the mission's progress first.
    EXPECT_EQ(MissionManager::Get().missionState, MissionState::Aborted);
    EXPECT_NE(MissionManager::Get().GetMissionByID(1), nullptr);
    EXPECT_TRUE(SceneManager::HasPendingLoad());
    // Carries out the pending load, which destroys the old level and creates the next.
    engine_->Step();
    // The new level may be built where the old one was: the old handle tells.
    EXPECT_FALSE(oldLevel) << "the old level went";
    EXPECT_TRUE(Scripts::Get().levelScript) << "a new level";
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    // Progress outlives the reload. Clearing it makes the GetMissionByID(1) check of the next row
    // depend on what that row stored.
    MissionManager::Get().missionProgress.clear();
  }
}

TEST_F(LevelScriptTest, ThePauseKeysWorkOnlyOnceTheLevelHasStarted) {
  InputSystem& input = engine_->AddSystem(std::make_unique<InputSystem>(InputConfig::Parse("", "NoBindings.txt")));
  Scripts::Get().inputManager = std::make_unique<InputManager>();
  LevelScript* level = OpenLevel();
  BuildLevel();
  // One full key stroke. Press and release each get their own step, so the next tap counts as a
  // new press and not as a key still held.
  const auto tapP = [&] {
    input.keyboardMouse().PressKey(ScancodeFromKeyName("P"));
    engine_->Step();
    input.keyboardMouse().ReleaseKey(ScancodeFromKeyName("P"));
    engine_->Step();
  };
  tapP();
  EXPECT_FALSE(Data::Get().pause) << "no mission yet";
  level->StartLevel();
  MissionManager::Get().StartMission();
  tapP();
  EXPECT_TRUE(Data::Get().pause);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  // The time scale is 0 here, so this tap also shows that the pause key is still read while game
  // time stands still.
  tapP();
  EXPECT_FALSE(Data::Get().pause);
}

TEST_F(LevelScriptTest, WhenItGoesItGivesBackNormalTimeAndTheListenersVolume) {
  LevelScript* level = OpenLevel();
  Time::SetTimeScale(0.1f);
  Time::SetFixedDeltaTime(0.002f);
  AudioListener::SetVolume(0.3f);
  // The object goes during the next step, and the level's clean-up with it; the checks therefore
  // come after Step().
  world().Destroy(&level->gameObject());
  engine_->Step();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_FALSE(Scripts::Get().levelScript);
}

}  // namespace
}  // namespace gorvak::test
