// Per-frame cost of the HUD's update pass in a running mission: the shipped
// HUD over the shipped hero, with the score, the clock and the wallet
// changing every frame (so every text is formatted anew) and the weapon
// switching every tenth frame (so the boxes and the crosshair pop). The goal
// is under 0.2 ms a frame on one core. "BM_HudQuietPass" is the same pass
// with nothing changing.
#include <benchmark/benchmark.h>

#include <memory>

#include "GameContent.h"
#include "camera/CameraManager.h"
#include "characters/CharacterManager.h"
#include "characters/Gorvak.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "interface/AtlasManager.h"
#include "interface/GamePanel.h"
#include "interface/KLocalization.h"
#include "missions/MissionData.h"
#include "missions/MissionManager.h"
#include "platform/app/Engine.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/resources/ResourceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "startup/GameState.h"
#include "startup/Scripts.h"

namespace {

using namespace gorvak;

struct RunningHud {
  Gorvak* hero = nullptr;
  GamePanel* hud = nullptr;
  MissionData* mission = nullptr;
};

RunningHud Prepare(Engine& engine) {
  AddHostServices(engine);
  Scripts::Get().Initialize();
  KLocalization::Get().SetLanguage("English (US)");
  AtlasManager::Get().Initialize();
  GameData::Get().skipGetReady = true;
  World& world = engine.world();
  GameObject* floor = world.CreateObject("Floor");
  floor->transform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
  floor->AddComponent<BoxCollider>()->SetSize(glm::vec3(100.0f, 1.0f, 100.0f));
  CameraManager::Get().Initialize();
  CameraManager::Get().AddCamera();
  CharacterManager::Get().Initialize();
  MissionManager& missions = MissionManager::Get();
  missions.missionData = std::make_shared<MissionData>();
  missions.missionData->target = "Enemy";
  missions.missionData->targetsLeft = 10;
  missions.missionInProgress = true;
  missions.missionState = MissionState::InProgress;
  CharacterManager::Get().AddCharacter("Gorvak", CharacterManager::CONTROLLER::User, SpawnData{});
  GameObject* root = world.CreateObject("Interface");
  root->AddComponent<Canvas>();
  root->AddComponent<RectTransform>();
  GameObject* panel = world.Instantiate(*ResourceStore::LoadTemplate("Prefabs/Interface/GamePanel"), root);
  panel->SetActive(true);
  engine.Step();
  engine.Step();
  return {dynamic_cast<Gorvak*>(Scripts::Get().gorvak.get()), panel->GetComponent<GamePanel>(),
          missions.missionData.get()};
}

void BM_HudPass(benchmark::State& state) {
  bench::PrepareGameContent();
  GameState gameState;
  Data::Get().Initialize(bench::ReadAsset("Texts/Globals.txt"), bench::ReadAsset("SharedData.txt"));
  Engine engine;
  const RunningHud running = Prepare(engine);
  if (!running.hero || !running.hud) {
    state.SkipWithError("no hero or no HUD");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    running.mission->score += 25;
    running.mission->time += 1000;
    GameData::Get().cash += 50;
    if (frame % 10 == 0) {
      running.hero->currentWeapon =
          frame % 20 == 0 ? WeaponManager::WEAPONS::DesertEagle : WeaponManager::WEAPONS::AK47;
    }
    running.hud->UpdatePass();
  }
}

void BM_HudQuietPass(benchmark::State& state) {
  bench::PrepareGameContent();
  GameState gameState;
  Data::Get().Initialize(bench::ReadAsset("Texts/Globals.txt"), bench::ReadAsset("SharedData.txt"));
  Engine engine;
  const RunningHud running = Prepare(engine);
  if (!running.hud) {
    state.SkipWithError("no HUD");
    return;
  }
  for (auto _ : state) running.hud->UpdatePass();
}

BENCHMARK(BM_HudPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudQuietPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
