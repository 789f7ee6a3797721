// The vehicles' share of a frame in the city, headless. One iteration is one
// whole engine frame (behaviours, physics, particles).
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "GameContent.h"
#include "characters/VehicleUser.h"
#include "data/Data.h"
#include "missions/MissionManager.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Behaviour.h"
#include "platform/core/FrameStats.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "startup/GameState.h"
#include "startup/Scripts.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleManager.h"
#include "weapons/EffectObjects.h"
#include "weapons/ProjectileManager.h"

namespace {

using namespace gorvak;

// ---- armour ----------------------------------------------------------------
// 16 tanks, 4 heavy tanks, 12 gun turrets and 8 missile turrets with their AI
// on, on the four arms of a crossing east of downtown (three lanes each, 16
// to 49 m out), all in range of a hero who stands in the middle and cannot be
// hurt, and all firing at him: shells, grenades, bullets and missiles with
// their blasts. The armour is made too tough to wreck, so 40 stay. Counters:
// projectiles in flight and shots fired per frame, on average, and where the
// frame's time goes by system.

// The hero as the armour sees him: something to aim at.
class StandInHero : public Behaviour, public VehicleUser {
 public:
  Handle<GameObject> CurrentVehicle() const override { return {}; }
};

constexpr std::array<const char*, 4> kArmourKinds = {"Tank", "MammothTank", "Turret", "MissileTurret"};
constexpr std::array<int, 4> kArmourCounts = {16, 4, 12, 8};
const glm::vec3 kCrossing(64.0f, 0.0f, -64.0f);

// The kinds in turn, so each arm gets a share of each.
std::vector<std::string> ArmourOrder() {
  std::vector<std::string> order;
  std::array<int, 4> left = kArmourCounts;
  while (order.size() < 40) {
    for (std::size_t kind = 0; kind < kArmourKinds.size(); ++kind) {
      if (left[kind]-- > 0) order.emplace_back(kArmourKinds[kind]);
    }
  }
  return order;
}

std::vector<Handle<GameObject>> PlaceArmour() {
  std::vector<Handle<GameObject>> placed;
  const std::vector<std::string> order = ArmourOrder();
  const std::array<glm::vec3, 4> arms = {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1),
                                         glm::vec3(0, 0, -1)};
  for (std::size_t i = 0; i < order.size(); ++i) {
    const glm::vec3 out = arms[i % 4];
    const glm::vec3 across(out.z, 0.0f, -out.x);
    const int slot = static_cast<int>(i / 4);
    const float lane = -4.5f + 4.5f * static_cast<float>(slot % 3);
    const float distance = 16.0f + 11.0f * static_cast<float>(slot / 3);
    SpawnData spawn;
    spawn.position = kCrossing + out * distance + across * lane + glm::vec3(0.0f, 0.3f, 0.0f);
    // Facing the crossing.
    spawn.rotation = LookRotation(-out);
    const VehiclePlacement result =
        VehicleManager::Get().AddVehicle(order[i], VehicleManager::CONTROLLER::AI, spawn, false);
    if (Vehicle* vehicle = VehicleManager::VehicleOf(result.vehicle.get())) {
      vehicle->vehicleData->health = 1.0e9f;
      vehicle->SetVehicleActive(true);
      placed.push_back(result.vehicle);
    }
  }
  return placed;
}

void BM_ArmourFrame(benchmark::State& state) {
  GameState gameState;
  bench::PrepareGameContent();
  Data::Get().Initialize(bench::ReadAsset("Texts/Globals.txt"), bench::ReadAsset("SharedData.txt"));
  Engine engine;
  AddHostServices(engine);
  Log::SetLevel(LogLevel::Error);
  engine.world().KeepAcrossLoads(engine.world().CreateObject("StartUp"));
  SceneManager::LoadScene("Game");
  engine.Step();
  Scripts::Get().Initialize();
  MissionManager::Get().SetupMission(1);
  Random::Seed(5);
  // The mission's hero steps aside for one the shots cannot hurt.
  if (Behaviour* hero = Scripts::Get().gorvak.get()) hero->gameObject().SetActive(false);
  GameObject* standIn = engine.world().CreateObject("StandInHero");
  standIn->transform().SetPosition(kCrossing + glm::vec3(0.0f, 1.0f, 0.0f));
  Scripts::Get().gorvak = standIn->AddComponent<StandInHero>();
  const std::vector<Handle<GameObject>> armour = PlaceArmour();
  // Into the steady state: every unit has aimed and fired its first salvo.
  for (int warm = 0; warm < 600; ++warm) engine.Step();

  const PhysicsWorld* physics = engine.GetSystem<PhysicsWorld>();
  const std::uint64_t queriesBefore = physics ? physics->queryCount() : 0;
  const int shotsBefore = ProjectileManager::Get().projectileCounter;
  double flying = 0.0;
  std::array<double, kFrameSystemCount> systems{};
  for (auto _ : state) {
    engine.Step();
    for (std::size_t system = 0; system < kFrameSystemCount; ++system) {
      systems[system] += engine.frameStats().last().systemMs[system];
    }
    flying += static_cast<double>(ProjectileManager::Get().LiveProjectiles());
  }
  const double frames = static_cast<double>(state.iterations());
  std::size_t live = 0;
  for (const Handle<GameObject>& unit : armour) live += unit ? 1 : 0;
  state.counters["armour"] = static_cast<double>(live);
  state.counters["projectiles"] = flying / frames;
  state.counters["shots"] = static_cast<double>(ProjectileManager::Get().projectileCounter - shotsBefore) / frames;
  state.counters["rays"] = physics ? static_cast<double>(physics->queryCount() - queriesBefore) / frames : 0.0;
  for (std::size_t system = 0; system < kFrameSystemCount; ++system) {
    if (systems[system] <= 0.0) continue;
    state.counters[std::string(FrameSystemName(static_cast<FrameSystem>(system))) + "Ms"] = systems[system] / frames;
  }
}
BENCHMARK(BM_ArmourFrame)->Name("armour")->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
