#include "startup/MissionRunner.h"

#include <iostream>
#include <string>

#include "data/Data.h"
#include "data/GameData.h"
#include "missions/MissionManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "startup/BuildScenes.h"
#include "startup/RunOptions.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

bool HasMissionEntry(std::int32_t aMission) {
  const DicEntry* missions = Data::Shared ? Data::Shared->Find("Missions") : nullptr;
  return missions && missions->type == EntryType::DICT && missions->d().Contains("Mission" + std::to_string(aMission));
}

const char* ActionName(MissionEvents::Action anAction) {
  static constexpr const char* kNames[] = {"target", "complete", "fail", "abort", "retry", "quit", "timescale"};
  return kNames[static_cast<int>(anAction)];
}

void CallLevel(std::string_view anOperation) {
  if (Behaviour* level = Scripts::levelScript.get()) {
    level->CallOperation(anOperation);
  } else {
    Log::Warning("[MissionRunner] No level to call " + std::string(anOperation) + " on");
  }
}

}  // namespace

void MissionRunner::Update() {
  const std::string& scene = SceneManager::ActiveSceneName();
  const bool inGameScenes = scene == BuildScenes::kLoading || scene == BuildScenes::kGame;
  if (!modeSet_ && inGameScenes && !EnterLevelMode()) return;
  if (scene == BuildScenes::kLoading && !gameRequested_ && !SceneManager::HasPendingLoad()) {
    gameRequested_ = true;
    SceneManager::LoadScene(BuildScenes::kGame);
  }
  if (scene == BuildScenes::kGame) DriveLevel();
  PlayEvents();
}

// After start-up has read the save, so the save's mission does not win.
bool MissionRunner::EnterLevelMode() {
  modeSet_ = true;
  const std::optional<std::int32_t> mission = RunOptions::Get().mission;
  if (!mission) return true;
  if (!HasMissionEntry(*mission)) {
    const std::string n = std::to_string(*mission);
    std::cerr << "gorvak: --mission " << n << ": no entry Mission" << n << " in SharedData Missions\n";
    if (quit) quit(1);
    return false;
  }
  if (*mission > GameData::unlockedMissions) {
    Log::Warning("[MissionRunner] Mission" + std::to_string(*mission) + " is locked (unlocked up to " +
                 std::to_string(GameData::unlockedMissions) + "); playing it anyway");
  }
  GameData::mission = *mission;
  Data::scene = "Level";
  return true;
}

void MissionRunner::DriveLevel() {
  Behaviour* level = Scripts::levelScript.get();
  if (!level) return;
  if (level_ != level) {
    // A new level (a retry or a quit reloaded the scene).
    level_ = level;
    levelStarted_ = false;
    missionStarted_ = false;
  }
  if (!levelStarted_ && Data::scene == "Level" && !Scripts::interfaceScript) {
    levelStarted_ = true;
    setUpFrame_ = Time::frameCount();
    level->CallOperation("StartLevel");
    return;
  }
  if (levelStarted_ && !missionStarted_ && Time::frameCount() > setUpFrame_ && !Scripts::gamePanel &&
      MissionManager::missionState == MissionState::SetUp) {
    missionStarted_ = true;
    MissionManager::StartMission();
  }
}

void MissionRunner::LateUpdate() {
  if (firstFrame_ || !MissionManager::missionInProgress) return;
  firstFrame_ = Time::frameCount() + 1;
  if (events.hasInput() && playInput) playInput(events.InputFrom(*firstFrame_));
}

void MissionRunner::PlayEvents() {
  if (!firstFrame_ || Time::frameCount() < *firstFrame_) return;
  const std::uint64_t frame = Time::frameCount() - *firstFrame_ + 1;
  const auto& all = events.events();
  while (next_ < all.size() && all[next_].frame <= frame) Play(all[next_++]);
}

void MissionRunner::Play(const MissionEvents::Event& anEvent) {
  Log::Info("[MissionRunner] frame " + std::to_string(anEvent.frame) + ": " + ActionName(anEvent.action) +
            (anEvent.type.empty() ? "" : " " + anEvent.type));
  switch (anEvent.action) {
    case MissionEvents::Action::Target:
      MissionManager::ProcessTarget(anEvent.type, anEvent.score);
      break;
    case MissionEvents::Action::Complete:
      MissionManager::CompleteMission();
      break;
    case MissionEvents::Action::Fail:
      MissionManager::FailMission();
      break;
    case MissionEvents::Action::Abort:
      MissionManager::AbortMission();
      break;
    case MissionEvents::Action::Retry:
      CallLevel("RetryGame");
      break;
    case MissionEvents::Action::Quit:
      // The interface would go back to the menu.
      Data::scene = "Menu";
      CallLevel("QuitGame");
      break;
    case MissionEvents::Action::TimeScale:
      Time::SetTimeScale(anEvent.scale);
      Time::SetFixedDeltaTime(anEvent.step);
      break;
  }
}

}  // namespace gorvak
