#include "bot/BotRun.h"

#include "missions/MissionManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "startup/Scripts.h"

namespace gorvak {

int BotRun::OutcomeOf(int runCode) {
  if (runCode != 0) return runCode;
  return MissionManager::Get().missionState == MissionState::Completed ? kCompleted : kNotCompleted;
}

void BotRun::Update() {
  PutBotBesideHero();
  EndWithMission();
}

// The bot lives in the hero's scene: a scene load takes both, and the next
// hero gets a bot of his own. Made after the hero and the camera, it thinks
// after them in every frame.
void BotRun::PutBotBesideHero() {
  if (bot_ || !Scripts::Get().gorvak || !World::HasCurrent()) return;
  GameObject* holder = World::Current().CreateObject("PlayerBot");
  bot_ = holder->AddComponent<PlayerBot>();
  Log::Info("[PlayerBot] Playing the hero");
}

void BotRun::EndWithMission() {
  const MissionState state = MissionManager::Get().missionState;
  // A run that goes on after a mission (a soak) ends the next one too.
  if (state == MissionState::InProgress) ended_ = false;
  if (ended_) return;
  if (state != MissionState::Completed && state != MissionState::Failed && state != MissionState::Aborted) return;
  ended_ = true;
  const MissionData* mission = MissionManager::Get().missionData.get();
  Log::Info(std::string("[PlayerBot] Mission ") + MissionStateName(state) +
            (mission ? ": " + std::to_string(mission->targetAmount - mission->targetsLeft) + " of " +
                           std::to_string(mission->targetAmount) + " targets, " + std::to_string(mission->time) + " ms"
                     : std::string()));
  if (quit) quit(state == MissionState::Completed ? kCompleted : kNotCompleted);
}

}  // namespace gorvak
