/*
 * Drives a level from scene load to teardown. Awake registers the script and prepares the camera,
 * StartLevel sets up the mission and opens user input, and Update steps the managers that exist.
 * Pausing saves the time scale and stops time; retrying and quitting undo a pause before they
 * abort the mission and load the scene. Other code can reach these actions by operation name.
 */
#include "missions/LevelScript.h"

#include <string>

#include "camera/CameraManager.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "missions/MissionManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "startup/CursorManager.h"
#include "startup/MissionRunOptions.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

void CallInterface(std::string_view operation) {
  if (Behaviour* interface = Scripts::Get().interfaceScript.get()) interface->CallOperation(operation);
}

// When the settings already silence the effects, pausing and resuming leave the mute state alone,
// so a resume does not switch them on against the settings.
bool SoundEffectsFollowPause() { return Data::Get().sfx && !Data::Get().muteAllSound; }

}  // namespace

void LevelScript::Awake() {
  if (MissionRunOptions::Get().viewingScene) {
    idle_ = true;
    return;
  }
  if (!gameObject().world()->Find("StartUp")) {
    Log::Warning("[LevelScript] Switching to StartUp scene!");
    // Update must not step the managers for a level that is about to be replaced.
    SetEnabled(false);
    SceneManager::LoadScene("StartUp");
    return;
  }
  Scripts::Get().levelScript = this;
  CameraManager::Get().Initialize();
  CameraManager::Get().AddCamera();
}

void LevelScript::Update() {
  if (idle_) return;
  if (Scripts::Get().audioManager) Scripts::Get().audioManager->Update();
  // Input stays unread until StartLevel sets acceptUserInput; audio and cheats are stepped
  // regardless.
  if (acceptUserInput && Scripts::Get().inputManager) Scripts::Get().inputManager->Update();
  if (Scripts::Get().cheatManager) Scripts::Get().cheatManager->Update();
}

void LevelScript::OnDestroy() {
  // Time settings outlive the scene, so they are reset even for an idle script; a level destroyed
  // while paused would otherwise leave the next scene at time scale 0.
  Time::SetTimeScale(1.0f);
  Time::SetFixedDeltaTime(Time::kDefaultFixedDeltaTime);
  if (idle_) return;
  if (Data::Get().music) AudioListener::SetVolume(1.0f);
  // Cleared only if it still points here, so another level script that has registered since keeps
  // its entry.
  if (Scripts::Get().levelScript == this) Scripts::Get().levelScript.reset();
}

void LevelScript::StartLevel() {
  MissionManager::Get().SetupMission(GameData::Get().mission);
  acceptUserInput = true;
}

void LevelScript::PauseGame() {
  // A second pause would save the stopped scale 0 as pTimeScale, and resuming would then leave the
  // game frozen.
  if (Data::Get().pause) return;
  Log::Info("[LevelScript] Game paused");
  CursorManager::SetCursor(true);
  pTimeScale = Time::timeScale();
  Time::SetTimeScale(0.0f);
  if (SoundEffectsFollowPause() && Scripts::Get().audioManager) Scripts::Get().audioManager->MuteSFX(true);
  SetMusicFromMisc("MusicPauseVolume");
  CallInterface("PauseGame");
  Data::Get().pause = true;
}

void LevelScript::UnPauseGame() {
  if (!Data::Get().pause) return;
  CursorManager::SetCursor(false);
  Time::SetTimeScale(pTimeScale);
  if (SoundEffectsFollowPause() && Scripts::Get().audioManager) Scripts::Get().audioManager->MuteSFX(false);
  SetMusicFromMisc("MusicVolume");
  CallInterface("UnPauseGame");
  Data::Get().pause = false;
}

void LevelScript::RetryGame() {
  // Does nothing unless paused; otherwise time, sound and the pause flag are restored before the
  // scene is loaded again.
  UnPauseGame();
  MissionManager::Get().AbortMission();
  Log::Info("Attempt to retry Level");
  Data::Get().retried = true;
  LoadApplicationLevel("Game");
}

void LevelScript::QuitGame() {
  UnPauseGame();
  MissionManager::Get().AbortMission();
  Log::Info("Attempt to quit Level");
  // This flag is what sets quitting apart from retrying, as both load "Game".
  Data::Get().retried = false;
  LoadApplicationLevel("Game");
}

void LevelScript::LoadApplicationLevel(std::string_view aScene) {
  if (Scripts::Get().audioManager) Scripts::Get().audioManager->StopAllAudio();
  SceneManager::LoadScene(aScene);
}

void LevelScript::SetMusicFromMisc(std::string_view key) {
  const DicEntry* misc = Data::Get().Shared ? Data::Get().Shared->Find("Misc") : nullptr;
  // The entry's type is checked before it is read as a dictionary; a missing table, a wrong type
  // or an absent key all end in the warning below.
  const DicEntry* value = misc && misc->type == EntryType::DICT ? misc->d().Find(key) : nullptr;
  if (!value) {
    Log::Warning("[LevelScript] No Misc entry " + std::string(key) + "; the music volume stays");
    return;
  }
  if (Scripts::Get().audioManager) Scripts::Get().audioManager->SetAllMusicVolume(value->f());
}

// ResumeAtNormalSpeed changes only the saved scale, which UnPauseGame applies: a game paused at
// 0.5 then resumes at 1. Called outside a pause it has no lasting effect, since the next PauseGame
// saves the current scale over it.
void LevelScript::DefineOperations(Operations& operations) {
  operations.Define("StartLevel", [this] { StartLevel(); });
  operations.Define("PauseGame", [this] { PauseGame(); });
  operations.Define("UnPauseGame", [this] { UnPauseGame(); });
  operations.Define("RetryGame", [this] { RetryGame(); });
  operations.Define("QuitGame", [this] { QuitGame(); });
  // A mission that ends while paused resumes at normal speed.
  operations.Define("ResumeAtNormalSpeed", [this] { pTimeScale = 1.0f; });
}

}  // namespace gorvak
