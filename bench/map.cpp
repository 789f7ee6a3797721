// Per-frame cost of the radar in a busy mission: the shipped map with 300
// icons following things that move every frame, 40 of them (the mission's
// targets) with an edge pointer, the hero turning as he walks. "BM_Map" is a
// whole headless frame with the radar; "BM_MapLeftOut" the same things moving
// without it, to subtract. The goal of the whole HUD pass, radar included, is
// under 0.2 ms a frame on one core.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "GameContent.h"
#include "data/Data.h"
#include "interface/Map.h"
#include "interface/Minimap.h"
#include "missions/MissionManager.h"
#include "platform/app/Engine.h"
#include "platform/core/Behaviour.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/resources/ResourceStore.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "startup/GameState.h"
#include "startup/Scripts.h"

namespace {

using namespace gorvak;

class WalkingHero : public Behaviour {};

constexpr int kIcons = 300;
constexpr int kPointers = 40;

// Two in every fifteen: 40 of the 300, spread over the whole square.
bool IsTarget(int index) { return index % 15 == 0 || index % 15 == 8; }
static_assert(kIcons / 15 * 2 == kPointers);

struct Scene {
  GameObject* hero = nullptr;
  std::vector<GameObject*> things;
};

// The map as the level has it, the HUD's minimap with the shipped layout.
void AddRadar(World& world) {
  GameObject* interface = world.CreateObject("Interface");
  interface->AddComponent<RectTransform>();
  // The HUD wakes after the map, as in the level.
  GameObject* hud = world.CreateObject("GamePanel", interface);
  hud->SetActive(false);
  hud->AddComponent<RectTransform>();
  world.Instantiate(*ResourceStore::LoadTemplate("Prefabs/Interface/Minimap"), hud);
  GameObject* map = world.CreateObject("Map");
  map->SetActive(false);
  map->transform().SetPosition(glm::vec3(0.0f, 500.0f, 0.0f));
  world.Instantiate(*ResourceStore::LoadTemplate("Levels/City/MapPlane"), map)
      ->transform()
      .SetLocalPosition(glm::vec3(0.0f, -300.0f, 0.0f));
  world.CreateObject("MapCamera", map)->AddComponent<Camera>();
  world.CreateObject("MapIcons", map)->transform().SetLocalPosition(glm::vec3(0.0f, -200.0f, 0.0f));
  map->AddComponent<Map>()->minimapPath = "/Interface/GamePanel/Minimap";
  map->SetActive(true);
  hud->SetActive(true);
}

Scene Prepare(Engine& engine, bool withRadar) {
  AddHostServices(engine);
  World& world = engine.world();
  MissionManager::Get().missionData = std::make_shared<MissionData>();
  MissionManager::Get().missionData->target = "Enemy";
  Scene scene;
  scene.hero = world.CreateObject("Gorvak");
  Scripts::Get().gorvak = scene.hero->AddComponent<WalkingHero>();
  if (withRadar) AddRadar(world);
  auto* map = dynamic_cast<Map*>(Scripts::Get().map.get());
  for (int i = 0; i < kIcons; ++i) {
    GameObject* thing = world.CreateObject("Thing" + std::to_string(i));
    thing->transform().SetPosition(glm::vec3((i % 20) * 15.0f - 150.0f, 0.0f, (i / 20) * 15.0f - 110.0f));
    scene.things.push_back(thing);
    if (map) map->CreateMapIcon(*thing, IsTarget(i) ? "EnemySuit" : "CashSmall");
  }
  engine.Step();
  engine.Step();
  return scene;
}

void Walk(Scene& scene, int frame) {
  const float step = static_cast<float>(frame % 600) * 0.1f;
  scene.hero->transform().SetPosition(glm::vec3(step, 0.0f, -step));
  scene.hero->transform().SetEulerAngles(glm::vec3(0.0f, static_cast<float>(frame % 360), 0.0f));
  for (std::size_t i = 0; i < scene.things.size(); i += 3) {
    scene.things[i]->transform().SetPosition(scene.things[i]->transform().position() + glm::vec3(0.01f, 0, 0));
  }
}

void RunFrames(benchmark::State& state, bool withRadar) {
  bench::PrepareGameContent();
  GameState gameState;
  Data::Get().Initialize(bench::ReadAsset("Texts/Globals.txt"), bench::ReadAsset("SharedData.txt"));
  Engine engine;
  Scene scene = Prepare(engine, withRadar);
  if (withRadar) {
    const auto* map = dynamic_cast<const Map*>(Scripts::Get().map.get());
    if (!map || map->IconCount() != kIcons + 1 || !map->minimap || map->minimap->PointerCount() != kPointers) {
      state.SkipWithError("the radar is not as it should be");
      return;
    }
  }
  int frame = 0;
  for (auto _ : state) {
    Walk(scene, ++frame);
    engine.Step();
  }
  if (withRadar) {
    const auto* map = dynamic_cast<const Map*>(Scripts::Get().map.get());
    state.counters["pointersShown"] = map->minimap->ShownPointerCount();
  }
}

void BM_Map(benchmark::State& state) { RunFrames(state, true); }
void BM_MapLeftOut(benchmark::State& state) { RunFrames(state, false); }

BENCHMARK(BM_Map)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapLeftOut)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
