#include "startup/MissionRunner.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <limits>
#include <string>

#include "data/Data.h"
#include "data/GameData.h"
#include "interface/LoaderScript.h"
#include "missions/MissionManager.h"
#include "missions/PickUpManager.h"
#include "missions/ShopItemManager.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessMemory.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "startup/BuildScenes.h"
#include "startup/GameState.h"
#include "startup/MissionRunOptions.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "startup/Scripts.h"
#include "vehicles/VehicleManager.h"
#include "weapons/HitData.h"
#include "weapons/ProjectileData.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {

namespace {

bool HasMissionEntry(std::int32_t mission) {
  const DicEntry* missions = Data::Get().Shared ? Data::Get().Shared->Find("Missions") : nullptr;
  return missions && missions->type == EntryType::DICT && missions->d().Contains("Mission" + std::to_string(mission));
}

// A soak run's pauses, in real seconds: after a mission ends (its end panel
// starts), and in the menu before the next one (the menu has settled).
constexpr double kSoakEndSeconds = 3.0;
constexpr double kSoakMenuSeconds = 3.0;

// "--soak all": every mission from 1 on that has an entry.
std::vector<std::int32_t> SoakMissions() {
  std::vector<std::int32_t> missions = MissionRunOptions::Get().soakMissions;
  if (!missions.empty()) return missions;
  for (std::int32_t mission = 1; HasMissionEntry(mission); ++mission) missions.push_back(mission);
  return missions;
}

std::string Megabytes(std::size_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return text;
}

// A soak gives up a mission still running after the mission's own time.
bool OverItsTime() {
  const MissionData* mission = MissionManager::Get().missionData.get();
  if (!mission || mission->time <= mission->targetTime) return false;
  Log::Warning("[MissionRunner] Soak: mission " + std::to_string(mission->mission) + " still runs after its time (" +
               std::to_string(mission->targetTime / 1000) + " s): given up");
  return true;
}

// The figures a soak compares from one mission to the next.
void LogSoakFigures(std::int32_t mission, MissionState ended) {
  const GameState* state = ServiceSlot<GameState>::Find();
  Log::Info("[MissionRunner] Soak: after mission " + std::to_string(mission) + " (" + MissionStateName(ended) +
            "), in the menu: " + std::to_string(World::Current().ObjectCount()) + " objects alive, " +
            std::to_string(state ? state->RegistrySize() : 0) + " registry entries, " +
            Megabytes(ProcessMemory::ResidentBytes()) + " resident (peak " +
            Megabytes(ProcessMemory::PeakResidentBytes()) + ")");
}

const char* ActionName(MissionEvents::Action action) {
  static constexpr const char* kNames[] = {"target", "complete", "fail", "abort", "retry", "quit",
                                           "timescale", "pickup", "cash", "buy", "vehicle", "hit"};
  return kNames[static_cast<int>(action)];
}

void CallLevelOfRunner(std::string_view operation) {
  if (Behaviour* level = Scripts::Get().levelScript.get()) {
    level->CallOperation(operation);
  } else {
    Log::Warning("[MissionRunner] No level to call " + std::string(operation) + " on");
  }
}

// Where a scripted pickup is measured from: the hero, or, before he is
// there, the point he starts at.
const Transform* PickUpOrigin() {
  if (Behaviour* hero = Scripts::Get().gorvak.get()) return &hero->transform();
  if (!World::HasCurrent()) return nullptr;
  for (const char* spawn : {"GorvakSpawn", "GorvakSpawnDefault"}) {
    if (GameObject* found = World::Current().Find(spawn); found && found->activeInHierarchy())
      return &found->transform();
  }
  return nullptr;
}

void PlacePickUp(const MissionEvents::Event& event) {
  const Transform* origin = PickUpOrigin();
  if (!origin) {
    Log::Warning("[MissionRunner] pickup " + event.type + ": there is neither a hero nor a start point to place it at");
    return;
  }
  const glm::vec3 position = origin->position() + origin->right() * event.offset.x + origin->up() * event.offset.y +
                             origin->forward() * event.offset.z;
  if (!PickUpManager::Get().AddPickUp(event.type, position)) {
    Log::Warning("[MissionRunner] pickup " + event.type + ": no template, nothing placed");
  }
}

// A scripted vehicle stands at the offset from the hero, facing his way,
// switched on as a spawner's would be.
void PlaceVehicle(const MissionEvents::Event& event) {
  const Transform* origin = PickUpOrigin();
  if (!origin) {
    Log::Warning("[MissionRunner] vehicle " + event.type + ": there is neither a hero nor a start point to place it at");
    return;
  }
  SpawnData spawn;
  spawn.position = origin->position() + origin->right() * event.offset.x + origin->up() * event.offset.y +
                   origin->forward() * event.offset.z;
  spawn.rotation = origin->rotation();
  const auto controller = EnumFromName<VehicleManager::CONTROLLER>(event.controller);
  VehicleManager& vehicles = VehicleManager::Get();
  const VehiclePlacement placement =
      vehicles.AddVehicle(event.type, controller.value_or(VehicleManager::CONTROLLER::Empty), spawn);
  if (placement.result == PlacementResult::Placed) {
    vehicles.SetVehicleActive(placement.vehicle, true);
  } else {
    Log::Warning("[MissionRunner] vehicle " + event.type + ": nothing placed");
  }
}

// The middle of what an object shows or collides with, else its origin.
glm::vec3 ObjectCentre(GameObject& anObject) {
  if (const Collider* collider = anObject.GetComponent<Collider>()) return collider->bounds().center;
  if (auto* renderer = anObject.GetComponent<MeshRenderer>()) return renderer->bounds().center;
  return anObject.transform().position();
}

// The wallet stops at the largest amount it can hold instead of wrapping.
void AddCash(std::int32_t amount) {
  GameData& game = GameData::Get();
  game.AddCash(amount);
  Log::Info("[MissionRunner] Give " + std::to_string(amount) + " cash: the wallet holds " + std::to_string(game.cash));
}

// A shot of the event's damage at the middle of the named object, through
// the hit damage every shot goes through; a name the scene lacks is refused
// at its line.
void Hit(const MissionEvents::Event& event) {
  GameObject* target = World::HasCurrent() ? World::Current().Find(event.type) : nullptr;
  if (!target || target->IsDestroying()) {
    Log::Error("[MissionRunner] " + event.file + ":" + std::to_string(event.line) + ": hit " + event.type +
               ": there is no object of that name in the scene");
    return;
  }
  ProjectileData shot;
  shot.damage = event.damage;
  shot.startPosition = ObjectCentre(*target);
  shot.endPosition = shot.startPosition;
  HitData hit;
  hit.result = true;
  hit.gameObject = target;
  hit.position = shot.startPosition;
  hit.distance = 0.0f;
  ProjectileManager::Get().ProjectileDamage(shot, hit);
}

}  // namespace

void MissionRunner::Update() {
  const std::string& scene = SceneManager::ActiveSceneName();
  const bool inGameScenes = scene == BuildScenes::kLoading || scene == BuildScenes::kGame;
  if (!modeSet_ && inGameScenes && !EnterLevelMode()) return;
  if (scene == BuildScenes::kLoading && !gameRequested_ && !SceneManager::HasPendingLoad() &&
      !World::Current().FindComponent<LoaderScript>(true)) {
    gameRequested_ = true;
    SceneManager::LoadScene(BuildScenes::kGame);
  }
  if (scene == BuildScenes::kGame) DriveLevel();
  if (scene == BuildScenes::kGame && soak_) DriveSoak();
  PlayEvents();
}

// After start-up has read the save, so the save's mission does not win.
bool MissionRunner::EnterLevelMode() {
  modeSet_ = true;
  const MissionRunOptions& run = MissionRunOptions::Get();
  const std::optional<std::int32_t> mission = run.mission;
  if (!mission) return true;
  std::vector<std::int32_t> wanted = {*mission};
  if (run.soak) wanted = SoakMissions();
  for (const std::int32_t each : wanted) {
    if (HasMissionEntry(each)) continue;
    const std::string n = std::to_string(each);
    std::cerr << "gorvak: " << (run.soak ? "--soak " : "--mission ") << n << ": no entry Mission" << n
              << " in SharedData Missions\n";
    if (quit) quit(1);
    return false;
  }
  if (run.soak) soak_.emplace(wanted, *mission);
  // The menu comes first: its buttons choose the mission.
  if (run.fromMenu) return true;
  if (*mission > GameData::Get().unlockedMissions) {
    Log::Warning("[MissionRunner] Mission" + std::to_string(*mission) + " is locked (unlocked up to " +
                 std::to_string(GameData::Get().unlockedMissions) + "); playing it anyway");
  }
  GameData::Get().mission = *mission;
  Data::Get().scene = "Level";
  // Played on its own, the mission starts at once, without its introduction.
  GameData::Get().skipGetReady = true;
  return true;
}

void MissionRunner::DriveLevel() {
  Behaviour* level = Scripts::Get().levelScript.get();
  if (!level) return;
  if (level_ != level) {
    // A new level (a retry or a quit reloaded the scene).
    level_ = level;
    levelStarted_ = false;
    missionStarted_ = false;
  }
  if (!levelStarted_ && Data::Get().scene == "Level" && !Scripts::Get().interfaceScript) {
    levelStarted_ = true;
    setUpFrame_ = Time::frameCount();
    level->CallOperation("StartLevel");
    return;
  }
  if (levelStarted_ && !missionStarted_ && Time::frameCount() > setUpFrame_ && !Scripts::Get().gamePanel &&
      MissionManager::Get().missionState == MissionState::SetUp) {
    missionStarted_ = true;
    MissionManager::Get().StartMission();
  }
}

void MissionRunner::DriveSoak() {
  const double now = Time::realtimeSinceStartup();
  Behaviour* level = Scripts::Get().levelScript.get();
  const MissionState state = MissionManager::Get().missionState;
  switch (soakStep_) {
    case SoakStep::Playing:
      if (state == MissionState::InProgress && OverItsTime()) {
        // Not won within the mission's time: it counts as lost, and the
        // quit below aborts it.
        soakEnded_ = MissionState::Aborted;
      } else if (state == MissionState::Completed || state == MissionState::Failed) {
        soakEnded_ = state;
      } else {
        return;
      }
      soakStep_ = SoakStep::Ended;
      soakSince_ = now;
      return;
    case SoakStep::Ended:
      if (now - soakSince_ < kSoakEndSeconds || !level) return;
      // As the end panel's quit does.
      Data::Get().scene = "Menu";
      soakLeftLevel_ = level;
      soakStep_ = SoakStep::Leaving;
      level->CallOperation("QuitGame");
      return;
    case SoakStep::Leaving:
      if (!level || level == soakLeftLevel_.get()) return;
      soakStep_ = SoakStep::InMenu;
      soakSince_ = now;
      return;
    case SoakStep::InMenu:
      if (now - soakSince_ < kSoakMenuSeconds) return;
      LeaveForNextMission();
      return;
    case SoakStep::Starting:
      if (!level || level == soakLeftLevel_.get() || state != MissionState::InProgress) return;
      soakStep_ = SoakStep::Playing;
      return;
  }
}

// From the menu into the next mission at once, as a retry enters it.
void MissionRunner::LeaveForNextMission() {
  LogSoakFigures(soak_->current(), soakEnded_);
  const std::int32_t next = soak_->Next(soakEnded_ == MissionState::Completed);
  Log::Info("[MissionRunner] Soak: " + std::to_string(soak_->played()) + " missions played, " +
            std::to_string(soak_->completed()) + " completed; next mission " + std::to_string(next));
  GameData::Get().mission = next;
  GameData::Get().skipGetReady = true;
  Data::Get().scene = "Level";
  soakLeftLevel_ = Scripts::Get().levelScript;
  soakStep_ = SoakStep::Starting;
  CallLevelOfRunner("RetryGame");
}

void MissionRunner::LateUpdate() {
  if (firstFrame_ || !MissionManager::Get().missionInProgress) return;
  firstFrame_ = Time::frameCount() + 1;
  if (events.hasInput() && playInput) playInput(events.InputFrom(*firstFrame_));
}

void MissionRunner::PlayEvents() {
  if (!firstFrame_ || Time::frameCount() < *firstFrame_) return;
  const std::uint64_t frame = Time::frameCount() - *firstFrame_ + 1;
  const auto& all = events.events();
  while (next_ < all.size() && all[next_].frame <= frame) Play(all[next_++]);
}

void MissionRunner::Play(const MissionEvents::Event& event) {
  Log::Info("[MissionRunner] frame " + std::to_string(event.frame) + ": " + ActionName(event.action) +
            (event.type.empty() ? "" : " " + event.type));
  switch (event.action) {
    case MissionEvents::Action::Target: MissionManager::Get().ProcessTarget(event.type, event.score); break;
    case MissionEvents::Action::Complete: MissionManager::Get().CompleteMission(); break;
    case MissionEvents::Action::Fail: MissionManager::Get().FailMission(); break;
    case MissionEvents::Action::Abort: MissionManager::Get().AbortMission(); break;
    case MissionEvents::Action::Retry: CallLevelOfRunner("RetryGame"); break;
    case MissionEvents::Action::Quit:
      // The interface would go back to the menu.
      Data::Get().scene = "Menu";
      CallLevelOfRunner("QuitGame");
      break;
    case MissionEvents::Action::TimeScale:
      Time::SetTimeScale(event.scale);
      Time::SetFixedDeltaTime(event.step);
      break;
    case MissionEvents::Action::PickUp: PlacePickUp(event); break;
    case MissionEvents::Action::Cash: AddCash(event.amount); break;
    case MissionEvents::Action::Buy: ShopItemManager::Get().Buy(event.type); break;
    case MissionEvents::Action::Vehicle: PlaceVehicle(event); break;
    case MissionEvents::Action::Hit: Hit(event); break;
  }
}

}  // namespace gorvak
