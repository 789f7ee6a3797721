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
#include "startup/RunOptions.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

void CallInterface(std::string_view anOperation) {
  if (Behaviour* interface = Scripts::interfaceScript.get()) interface->CallOperation(anOperation);
}

bool SoundEffectsFollowPause() { return Data::sfx && !Data::muteAllSound; }

}  // namespace

void LevelScript::Awake() {
  if (RunOptions::Get().viewingScene) {
    idle_ = true;
    return;
  }
  if (!gameObject().world()->Find("StartUp")) {
    Log::Warning("[LevelScript] Switching to StartUp scene!");
    SetEnabled(false);
    SceneManager::LoadScene("StartUp");
    return;
  }
  Scripts::levelScript = this;
  CameraManager::Initialize();
  CameraManager::AddCamera();
}

void LevelScript::Update() {
  if (idle_) return;
  if (Scripts::audioManager) Scripts::audioManager->Update();
  if (acceptUserInput && Scripts::inputManager) Scripts::inputManager->Update();
}

void LevelScript::OnDestroy() {
  Time::SetTimeScale(1.0f);
  Time::SetFixedDeltaTime(Time::kDefaultFixedDeltaTime);
  if (idle_) return;
  if (Data::music) AudioListener::SetVolume(1.0f);
  if (Scripts::levelScript == this) Scripts::levelScript.reset();
}

void LevelScript::StartLevel() {
  MissionManager::SetupMission(GameData::mission);
  acceptUserInput = true;
}

void LevelScript::PauseGame() {
  if (Data::pause) return;
  Log::Info("[LevelScript] Game paused");
  CursorManager::SetCursor(true);
  pTimeScale = Time::timeScale();
  Time::SetTimeScale(0.0f);
  if (SoundEffectsFollowPause() && Scripts::audioManager) Scripts::audioManager->MuteSFX(true);
  SetMusicFromMisc("MusicPauseVolume");
  CallInterface("PauseGame");
  Data::pause = true;
}

void LevelScript::UnPauseGame() {
  if (!Data::pause) return;
  CursorManager::SetCursor(false);
  Time::SetTimeScale(pTimeScale);
  if (SoundEffectsFollowPause() && Scripts::audioManager) Scripts::audioManager->MuteSFX(false);
  SetMusicFromMisc("MusicVolume");
  CallInterface("UnPauseGame");
  Data::pause = false;
}

void LevelScript::RetryGame() {
  UnPauseGame();
  MissionManager::AbortMission();
  Log::Info("Attempt to retry Level");
  Data::retried = true;
  LoadApplicationLevel("Game");
}

void LevelScript::QuitGame() {
  UnPauseGame();
  MissionManager::AbortMission();
  Log::Info("Attempt to quit Level");
  Data::retried = false;
  LoadApplicationLevel("Game");
}

void LevelScript::LoadApplicationLevel(std::string_view aScene) {
  if (Scripts::audioManager) Scripts::audioManager->StopAllAudio();
  SceneManager::LoadScene(aScene);
}

void LevelScript::SetMusicFromMisc(std::string_view aKey) {
  const DicEntry* misc = Data::Shared ? Data::Shared->Find("Misc") : nullptr;
  const DicEntry* value = misc && misc->type == EntryType::DICT ? misc->d().Find(aKey) : nullptr;
  if (!value) {
    Log::Warning("[LevelScript] No Misc entry " + std::string(aKey) + "; the music volume stays");
    return;
  }
  if (Scripts::audioManager) Scripts::audioManager->SetAllMusicVolume(value->f());
}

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
