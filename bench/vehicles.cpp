// The cars' share of a frame in the city, headless: 40 cars driven by a
// bench driver (full throttle, a slow weave; 10 of them on 6 or 10 wheels)
// and 200 parked along the kerbs, on the city of mission 1 set up (its
// spawners not started, so nothing else moves). One iteration is one whole
// engine frame: behaviours, physics (the wheel rays of every driven car at
// each fixed step), particles.
//
// Counters: stepMs (the whole frame, as the frame statistics count it),
// physicsMs and behavioursMs (its parts), rays (physics queries per frame),
// driven and parked (the cars still in the registry).
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <functional>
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
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "startup/GameState.h"
#include "startup/Scripts.h"
#include "vehicles/Car.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleManager.h"
#include "weapons/EffectObjects.h"
#include "weapons/ProjectileManager.h"

namespace {

using namespace gorvak;

// Mission 1 set up on the city (its spawners not started), as every case
// starts: errors only in the log, the random source at 5.
void SetUpMissionOne(Engine& engine) {
  bench::OpenCity(engine, LogLevel::Error);
  MissionManager::Get().SetupMission(1);
  Random::Seed(5);
}

// Steps the measured frames (`each` after every one) and counts, per frame:
// stepMs (the whole frame as the frame statistics count it), each system's
// milliseconds and rays (physics queries). Returns the number of frames.
double MeasureFrames(benchmark::State& state, Engine& engine, const std::function<void()>& each = {}) {
  const PhysicsWorld* physics = engine.GetSystem<PhysicsWorld>();
  const std::uint64_t queriesBefore = physics ? physics->queryCount() : 0;
  double step = 0.0;
  std::array<double, kFrameSystemCount> systems{};
  for (auto _ : state) {
    engine.Step();
    const FrameRecord& frame = engine.frameStats().last();
    step += frame.frameMs;
    for (std::size_t system = 0; system < kFrameSystemCount; ++system) systems[system] += frame.systemMs[system];
    if (each) each();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["stepMs"] = step / frames;
  for (std::size_t system = 0; system < kFrameSystemCount; ++system) {
    if (systems[system] <= 0.0) continue;
    state.counters[std::string(FrameSystemName(static_cast<FrameSystem>(system))) + "Ms"] = systems[system] / frames;
  }
  state.counters["rays"] = physics ? static_cast<double>(physics->queryCount() - queriesBefore) / frames : 0.0;
  return frames;
}

constexpr int kDriven = 40;
constexpr int kHeavy = 10;  // of the driven: 6 and 10 wheels
constexpr int kParked = 200;
constexpr float kKerb = 5.25f;
constexpr float kLane = 1.75f;

// Full throttle and a slow weave, each car on its own phase.
class BenchDriver : public VehicleInputController {
 public:
  float phase = 0.0f;

 protected:
  void Update() override {
    verAxis = 1.0f;
    horAxis = 0.35f * std::sin(0.6f * static_cast<float>(Time::time()) + phase);
  }
};

Car* PlaceCar(const std::string& aKey, const glm::vec3& aPosition, float aYaw) {
  SpawnData spawn;
  spawn.position = aPosition;
  spawn.rotation = glm::angleAxis(glm::radians(aYaw), glm::vec3(0.0f, 1.0f, 0.0f));
  const VehiclePlacement placement =
      VehicleManager::Get().AddVehicle(aKey, VehicleManager::CONTROLLER::Empty, spawn, false);
  if (placement.result != PlacementResult::Placed) return nullptr;
  VehicleManager::Get().SetVehicleActive(placement.vehicle, true);
  return placement.vehicle->GetComponent<Car>();
}

void Drive(Car& aCar, GameObject& aDriver, float aPhase) {
  aCar.EnterVehicle(VehicleManager::CONTROLLER::Empty, &aDriver);
  aCar.controller->Destroy();
  BenchDriver* driver = aCar.gameObject().AddComponent<BenchDriver>();
  driver->phase = aPhase;
  aCar.controller = driver;
}

void BM_VehiclesFrame(benchmark::State& state) {
  GameState gameState;
  bench::PrepareGameContent();
  Data::Get().Initialize(bench::ReadAsset("Texts/Globals.txt"), bench::ReadAsset("SharedData.txt"));
  Engine engine;
  SetUpMissionOne(engine);

  // Parked: along the kerbs of the north-south roads, between the crossings.
  const char* kParkedKeys[] = {"TrafficSedan", "TrafficHatchback", "TrafficTaxi", "TrafficVan", "TrafficPolice"};
  int parked = 0;
  for (int road = -4; road <= 4 && parked < kParked; ++road) {
    for (int block = -5; block < 5 && parked < kParked; ++block) {
      for (int side = 0; side < 2 && parked < kParked; ++side) {
        for (int spot = 0; spot < 2 && parked < kParked; ++spot) {
          const float x = 64.0f * static_cast<float>(road) + (side == 0 ? kKerb : -kKerb);
          const float z = 64.0f * static_cast<float>(block) + 20.0f + 24.0f * static_cast<float>(spot);
          if (PlaceCar(kParkedKeys[parked % 5], glm::vec3(x, 0.0f, z), side == 0 ? 0.0f : 180.0f)) ++parked;
        }
      }
    }
  }
  // Driven: down the middle lanes of the east-west roads, one every 45 m.
  GameObject* driver = engine.world().CreateObject("BenchDriverObject");
  int driven = 0;
  for (int i = 0; i < kDriven; ++i) {
    const char* key = i < kHeavy / 2 ? "TrafficBus" : (i < kHeavy ? "TrafficTruckTrailer" : "TrafficSportsCar");
    const float z = 64.0f * static_cast<float>(i % 8 - 4) - kLane;
    const float x = -280.0f + 45.0f * static_cast<float>(i / 8);
    if (Car* car = PlaceCar(key, glm::vec3(x, 0.0f, z), 90.0f)) {
      Drive(*car, *driver, static_cast<float>(i));
      ++driven;
    }
  }
  for (int warm = 0; warm < 120; ++warm) engine.Step();

  MeasureFrames(state, engine);
  state.counters["driven"] = driven;
  state.counters["parked"] = parked;
  state.counters["vehicles"] = static_cast<double>(VehicleManager::Get().vehicles.size());
}
BENCHMARK(BM_VehiclesFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

// The aircraft's share of a frame: 16 gunships, 8 Hinds, 8 attack
// helicopters and 8 jets, all under their AI, attacking a stand-in hero in
// the east park of the city of mission 1; their shots, rockets and bombs
// fly and land. The helicopters start in a ring round him 30 m up, the jets
// at their patrol height; the count starts once every helicopter is firing.
//
// Counters as above, plus projectiles (fired per frame) and aircraft.
class AircraftTarget : public Behaviour {};

void BM_Aircraft(benchmark::State& state) {
  GameState gameState;
  bench::PrepareGameContent();
  Data::Get().Initialize(bench::ReadAsset("Texts/Globals.txt"), bench::ReadAsset("SharedData.txt"));
  Engine engine;
  SetUpMissionOne(engine);

  const glm::vec3 target(96.0f, 0.3f, -96.0f);
  GameObject* standIn = engine.world().CreateObject("AircraftTarget");
  standIn->transform().SetPosition(target);
  Scripts::Get().gorvak = standIn->AddComponent<AircraftTarget>();

  struct Wing {
    const char* key;
    int count;
  };
  const Wing kWings[] = {{"Helicopter", 16}, {"Hind", 8}, {"Apache", 8}, {"F22", 8}};
  int aircraft = 0;
  for (const Wing& wing : kWings) {
    for (int i = 0; i < wing.count; ++i, ++aircraft) {
      const float angle = 6.2831853f * static_cast<float>(aircraft) / 40.0f;
      const bool jet = std::string(wing.key) == "F22";
      const float radius = jet ? 400.0f : 70.0f + 10.0f * static_cast<float>(aircraft % 3);
      SpawnData spawn;
      spawn.position = target + glm::vec3(radius * std::cos(angle), jet ? 190.0f : 30.0f, radius * std::sin(angle));
      spawn.rotation = glm::angleAxis(-angle, glm::vec3(0.0f, 1.0f, 0.0f));
      const VehiclePlacement placement =
          VehicleManager::Get().AddVehicle(wing.key, VehicleManager::CONTROLLER::AI, spawn, false);
      if (placement.result == PlacementResult::Placed) VehicleManager::Get().SetVehicleActive(placement.vehicle, true);
    }
  }
  // Rotors up, the climb, the first bursts.
  for (int warm = 0; warm < 600; ++warm) engine.Step();

  const int shotsBefore = ProjectileManager::Get().projectileCounter;
  const double frames = MeasureFrames(state, engine);
  state.counters["projectiles"] =
      static_cast<double>(ProjectileManager::Get().projectileCounter - shotsBefore) / frames;
  state.counters["aircraft"] = static_cast<double>(VehicleManager::Get().vehicles.size());
}
BENCHMARK(BM_Aircraft)->Name("aircraft")->Unit(benchmark::kMillisecond)->Iterations(600);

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
  SetUpMissionOne(engine);
  // The mission's hero steps aside for one the shots cannot hurt.
  if (Behaviour* hero = Scripts::Get().gorvak.get()) hero->gameObject().SetActive(false);
  GameObject* standIn = engine.world().CreateObject("StandInHero");
  standIn->transform().SetPosition(kCrossing + glm::vec3(0.0f, 1.0f, 0.0f));
  Scripts::Get().gorvak = standIn->AddComponent<StandInHero>();
  const std::vector<Handle<GameObject>> armour = PlaceArmour();
  // Into the steady state: every unit has aimed and fired its first salvo.
  for (int warm = 0; warm < 600; ++warm) engine.Step();

  const int shotsBefore = ProjectileManager::Get().projectileCounter;
  double flying = 0.0;
  const double frames = MeasureFrames(state, engine, [&flying] {
    flying += static_cast<double>(ProjectileManager::Get().LiveProjectiles());
  });
  std::size_t live = 0;
  for (const Handle<GameObject>& unit : armour) live += unit ? 1 : 0;
  state.counters["armour"] = static_cast<double>(live);
  state.counters["projectiles"] = flying / frames;
  state.counters["shots"] = static_cast<double>(ProjectileManager::Get().projectileCounter - shotsBefore) / frames;
}
BENCHMARK(BM_ArmourFrame)->Name("armour")->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
