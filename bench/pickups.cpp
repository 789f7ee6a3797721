// Per-frame cost of the live pickups of a mission: each turns to the camera,
// asks where the hero is, and counts down its life. 500 shipped pickups on a
// floor, the hero standing among them out of reach; the goal is under
// 0.25 ms a frame on one core. "BM_EmptyFrame" is the engine's own frame
// without them, to subtract.
#include <benchmark/benchmark.h>

#include <string>

#include "GameContent.h"
#include "camera/CameraManager.h"
#include "data/Data.h"
#include "missions/PickUp.h"
#include "missions/PickUpManager.h"
#include "platform/app/Engine.h"
#include "platform/core/Behaviour.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "startup/GameState.h"
#include "startup/Scripts.h"

namespace {

using namespace gorvak;

// The hero, as the pickups ask for him: only where he stands.
class StandingHero : public Behaviour {};

constexpr const char* kKinds[] = {"HealthBig", "CashBig", "Gold", "Weapon", "Diamond"};

void Prepare(Engine& engine, int pickUps) {
  World& world = engine.world();
  GameObject* floor = world.CreateObject("Floor");
  floor->transform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
  floor->AddComponent<BoxCollider>()->SetSize(glm::vec3(500.0f, 1.0f, 500.0f));
  GameObject* hero = world.CreateObject("Gorvak");
  Scripts::Get().gorvak = hero->AddComponent<StandingHero>();
  GameObject* camera = world.CreateObject("Camera");
  camera->transform().SetPosition(glm::vec3(0.0f, 3.0f, -6.0f));
  CameraManager::Get().activeCamera = camera;
  engine.Step();  // the floor joins the physics world
  PickUpManager::Get().Initialize();
  // A grid 3 m apart round the hero: the nearest is 3 m away, out of reach.
  for (int i = 0; i < pickUps; ++i) {
    const glm::vec3 at(3.0f * static_cast<float>(i % 25 - 12), 0.0f, 3.0f * static_cast<float>(i / 25 + 1));
    GameObject* pickUp = PickUpManager::Get().AddPickUp(kKinds[i % std::size(kKinds)], at);
    // Long enough for any run of the benchmark; the countdown still runs.
    pickUp->GetComponent<PickUp>()->pickUpData.lifeTime = 1e9f;
  }
  engine.Step();  // every pickup starts
}

void BM_PickUpFrame(benchmark::State& state) {
  bench::PrepareGameContent();
  GameState gameState;
  Data::Get().Initialize(bench::ReadAsset("Texts/Globals.txt"), bench::ReadAsset("SharedData.txt"));
  Engine engine;
  const auto count = static_cast<int>(state.range(0));
  Prepare(engine, count);
  for (auto _ : state) engine.Step();
  if (PickUpManager::Get().LiveCount() != static_cast<std::size_t>(count)) state.SkipWithError("a pickup went");
  state.counters["pickups"] = static_cast<double>(PickUpManager::Get().LiveCount());
}

void BM_EmptyFrame(benchmark::State& state) {
  bench::PrepareGameContent();
  GameState gameState;
  Data::Get().Initialize(bench::ReadAsset("Texts/Globals.txt"), bench::ReadAsset("SharedData.txt"));
  Engine engine;
  Prepare(engine, 0);
  for (auto _ : state) engine.Step();
}

BENCHMARK(BM_PickUpFrame)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
