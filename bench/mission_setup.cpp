// Setting a mission up in the city: the record, the holder and its clock,
// the managers, the hero, the bought items and the mission's content, as
// LevelScript::StartLevel does when play starts.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "data/Data.h"
#include "missions/MissionManager.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "GameContent.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/resources/ContentFiles.h"
#include "startup/GameClasses.h"
#include "startup/GameState.h"

namespace {

using namespace gorvak;

void BM_SetupMission(benchmark::State& state) {
  GameState gameState;
  bench::PrepareGameContent();
  Data::Get().Initialize(bench::ReadAsset("Texts/Globals.txt"), bench::ReadAsset("SharedData.txt"));
  Engine engine;
  engine.AddSystem(std::make_unique<PhysicsWorld>());
  // The level registers only once start-up has run.
  engine.world().KeepAcrossLoads(engine.world().CreateObject("StartUp"));
  SceneManager::LoadScene("Game");
  engine.Step();
  Log::SetLevel(LogLevel::Warning);  // a set-up logs a handful of lines
  for (auto _ : state) {
    MissionManager::Get().SetupMission(1);
    benchmark::DoNotOptimize(MissionManager::Get().missionData.get());
  }
  state.counters["objects"] = static_cast<double>(engine.world().ObjectCount());
}
BENCHMARK(BM_SetupMission)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
