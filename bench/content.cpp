// Content costs: reading the city's scene file (with its templates made and
// kept), and building the whole level into a world as a scene load does.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "GameContent.h"
#include "data/Data.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/resources/ContentFiles.h"
#include "startup/GameClasses.h"
#include "startup/GameState.h"

namespace {

using namespace gorvak;

std::string GameSceneText() { return bench::ReadAsset("Scenes/Game.scene"); }

void BM_ReadGameScene(benchmark::State& state) {
  bench::PrepareGameContent();
  const std::string text = GameSceneText();
  for (auto _ : state) {
    auto roots = ContentFiles::ReadScene(text, "Scenes/Game.scene");
    benchmark::DoNotOptimize(roots.data());
  }
}
BENCHMARK(BM_ReadGameScene)->Unit(benchmark::kMillisecond);

// A reload of "Game" as after each mission: the old level goes, the new one
// is built and its colliders join the physics world.
void BM_LoadGameScene(benchmark::State& state) {
  bench::PrepareGameContent();
  GameState gameState;
  Data::Get().Initialize(bench::ReadAsset("Texts/Globals.txt"), bench::ReadAsset("SharedData.txt"));
  // A mission's start-up object survives the reload, so the level stays in
  // "Game" instead of going to start-up first.
  Engine engine;
  engine.world().KeepAcrossLoads(engine.world().CreateObject("StartUp"));
  engine.AddSystem(std::make_unique<PhysicsWorld>());
  for (auto _ : state) {
    SceneManager::LoadScene("Game");
    engine.Step();
  }
  state.counters["objects"] = static_cast<double>(engine.world().ObjectCount());
}
BENCHMARK(BM_LoadGameScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
