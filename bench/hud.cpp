// Per-frame cost of the HUD's update pass in a running mission: the shipped
// HUD over the shipped hero, with the score, the clock and the wallet
// changing every frame (so every text is formatted anew) and the weapon
// switching every tenth frame (so the boxes and the crosshair pop). The goal
// is under 0.2 ms a frame on one core. "BM_HudQuietPass" is the same pass
// with nothing changing. "BM_HudAndRadarFrame" is a whole frame with the
// radar showing 300 icons, 40 of them out of its reach with their edge
// pointers; "BM_FrameWithoutHud" is that frame with the HUD and the radar
// switched off, to subtract.
#include <benchmark/benchmark.h>

#include <cmath>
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
#include "interface/Map.h"
#include "interface/MapReport.h"
#include "missions/MissionData.h"
#include "missions/MissionManager.h"
#include "platform/app/Engine.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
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
  GameObject* panel = nullptr;
  GameObject* map = nullptr;
};

// The radar as the level scene builds it, switched on after the HUD.
GameObject* BuildRadar(World& world) {
  GameObject* root = world.CreateObject("Map");
  root->SetActive(false);
  root->transform().SetLocalPosition(glm::vec3(0.0f, 500.0f, 0.0f));
  world.CreateObject("MapPlane", root)->transform().SetLocalPosition(glm::vec3(0.0f, -300.0f, 0.0f));
  GameObject* camera = world.CreateObject("MapCamera", root);
  camera->transform().SetLocalEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
  camera->AddComponent<Camera>();
  world.CreateObject("MapIcons", root)->transform().SetLocalPosition(glm::vec3(0.0f, -200.0f, 0.0f));
  root->AddComponent<Map>()->minimapPath = "/Interface/GamePanel/Minimap";
  root->SetActive(true);
  return root;
}

// Targets round the hero: 260 within the radar's 70 m, 40 beyond it.
void PlaceTargets(World& world, Map& map, int inside, int outside) {
  for (int i = 0; i < inside + outside; ++i) {
    const float angle = 0.7f * static_cast<float>(i);
    const float distance = i < inside ? 5.0f + 60.0f * static_cast<float>(i) / static_cast<float>(inside)
                                      : 120.0f + static_cast<float>(i - inside);
    GameObject* thing = world.CreateObject("EnemySuit");
    thing->transform().SetPosition(glm::vec3(distance * std::cos(angle), 0.0f, distance * std::sin(angle)));
    map.CreateMapIcon(*thing, "Target");
  }
}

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
  GameObject* map = BuildRadar(world);
  engine.Step();
  engine.Step();
  return {dynamic_cast<Gorvak*>(Scripts::Get().gorvak.get()), panel->GetComponent<GamePanel>(),
          missions.missionData.get(), panel, map};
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

// A whole frame of the mission scene with the radar full; with radar off
// the HUD and the radar are switched off.
void RadarFrame(benchmark::State& state, bool radarOn) {
  bench::PrepareGameContent();
  GameState gameState;
  Data::Get().Initialize(bench::ReadAsset("Texts/Globals.txt"), bench::ReadAsset("SharedData.txt"));
  Engine engine;
  const RunningHud running = Prepare(engine);
  Map* map = running.map ? running.map->GetComponent<Map>() : nullptr;
  if (!running.hero || !running.hud || !map) {
    state.SkipWithError("no hero, HUD or radar");
    return;
  }
  // He stands still: his own step is not what is measured.
  running.hero->SetEnabled(false);
  PlaceTargets(engine.world(), *map, 260, 40);
  engine.Step();
  engine.Step();
  nlohmann::ordered_json counts = nlohmann::ordered_json::object();
  AddMapCounts(counts);
  state.counters["icons"] = counts["mapIcons"].get<double>();
  state.counters["pointers"] = counts["minimapPointers"].get<double>();
  if (!radarOn) {
    running.panel->SetActive(false);
    running.map->SetActive(false);
  }
  for (auto _ : state) engine.Step();
}

void BM_HudAndRadarFrame(benchmark::State& state) { RadarFrame(state, true); }
void BM_FrameWithoutHud(benchmark::State& state) { RadarFrame(state, false); }

BENCHMARK(BM_HudPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudAndRadarFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutHud)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudQuietPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
