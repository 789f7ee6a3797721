// The simulation at the desktop's caps, headless, on the city of mission 1:
// the character cap (250: the hero and 249 enemies of the four street kinds, fighting
// him under their AI), 40 vehicles and 200 projectiles in flight. Of the
// vehicles, 20 are street cars driven down the east-west roads by a bench
// driver (the game's traffic has no AI of its own: it is parked, or driven
// by whoever gets in) and 20 are military units under their AI, all aiming
// at the hero: tanks, heavy tanks, gun and missile turrets and gunships.
// Everyone is made unkillable, so the numbers stay as they are. Whenever
// fewer than 200 projectiles fly, the enemies fire more from their muzzles
// (bullets, rockets and grenades, seven, two and one in ten), on top of
// what their AI fires. One iteration is one whole engine frame; the
// benchmark runs 600 of them after the fight is under way.
//
// Counters (milliseconds a frame, from the frame statistics, as --stats
// and the F3 overlay read them): frameMedianMs and frameP99Ms (the whole
// simulated frame: nothing is drawn headless), and each system's median
// (<system>Ms) and 99th percentile (<system>P99Ms); characters, vehicles
// and projectiles (in flight, on average) say what the frame held.
//
// The argument is the number of characters: 250 is the cap; 25 is the
// baseline that cost(250) / cost(25) is measured against.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "GameContent.h"
#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "characters/Enemy.h"
#include "data/Data.h"
#include "data/GameLayers.h"
#include "missions/MissionManager.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/FrameStats.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "resources/PoolManager.h"
#include "startup/GameState.h"
#include "startup/Scripts.h"
#include "vehicles/Car.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleInputController.h"
#include "vehicles/VehicleManager.h"
#include "weapons/ProjectileManager.h"
#include "weapons/Weapon.h"

namespace {

using namespace gorvak;

constexpr std::size_t kProjectiles = 200;
constexpr float kAimReach = 500.0f;
constexpr float kChest = 1.4f;
// The street enemies (the bosses' kinds need their boss mission's stage).
const std::array<const char*, 4> kEnemyKinds = {"EnemySuit", "EnemySwat", "EnemySoldier", "EnemyArmored"};

// The hero and the enemies, all unkillable; the enemies' AI on.
class Fighters {
 public:
  Fighters(const glm::vec3& hero, int characters) {
    CharacterManager& manager = CharacterManager::Get();
    const int enemies = characters - CountCharacters();
    for (int i = 0; i < enemies; ++i) {
      // A ring round the hero, 12 to 70 m out.
      const float turn = Random::Range(0.0f, 6.2832f);
      const float out = Random::Range(12.0f, 70.0f);
      SpawnData spawn;
      spawn.position = hero + glm::vec3(out * std::cos(turn), 0.2f, out * std::sin(turn));
      manager.AddCharacter(kEnemyKinds[static_cast<std::size_t>(i) % kEnemyKinds.size()],
                           CharacterManager::CONTROLLER::AI, spawn);
    }
    if (GameObject* holder = manager.characterHolder.get()) {
      for (const auto& child : holder->children()) {
        Character* character = child->GetComponent<Character>();
        if (!character) continue;
        character->characterData->godMode = true;
        if (Enemy* enemy = child->GetComponent<Enemy>()) enemies_.emplace_back(enemy);
      }
    }
    manager.AllowInputEnemies(true);
  }

  static int CountCharacters() {
    const GameObject* holder = CharacterManager::Get().characterHolder.get();
    return holder ? static_cast<int>(holder->childCount()) : 0;
  }

  // Fires from the enemies until kProjectiles fly, one try per missing shot
  // (a shot that lands at once flies no projectile).
  void TopUp() {
    const std::size_t live = ProjectileManager::Get().LiveProjectiles();
    if (enemies_.empty() || live >= kProjectiles) return;
    for (std::size_t missing = kProjectiles - live; missing > 0; --missing) {
      const Enemy* enemy = enemies_[next_ % enemies_.size()].get();
      const char* kind = KindOf(next_++);
      if (!enemy) continue;
      const glm::vec3 from = MuzzleOf(*enemy);
      const float turn = Random::Range(0.0f, 6.2832f);
      const glm::vec3 direction =
          glm::normalize(glm::vec3(std::cos(turn), Random::Range(-0.15f, 0.1f), std::sin(turn)));
      HitData aim;
      RaycastHit ray;
      if (Physics::Raycast(from, direction, ray, kAimReach, kProjectileLayerMask)) {
        aim = ProjectileManager::RayCastHitToHitData(ray);
      } else {
        aim.position = from + direction * kAimReach;
      }
      ProjectileManager::Get().AddProjectile(kind, from, direction, aim);
    }
  }

 private:
  static const char* KindOf(std::size_t shot) {
    const std::size_t tenth = shot % 10;
    return tenth < 7 ? "EnemyBullet" : (tenth < 9 ? "RpgRocket" : "Grenade");
  }
  static glm::vec3 MuzzleOf(const Enemy& enemy) {
    if (enemy.weapon) return enemy.weapon->bulletOrigin();
    return enemy.transform().position() + glm::vec3(0.0f, kChest, 0.0f);
  }

  std::vector<Handle<Enemy>> enemies_;
  std::size_t next_ = 0;
};

// Full throttle and a slow weave, each car on its own phase.
class CapDriver : public VehicleInputController {
 public:
  float phase = 0.0f;

 protected:
  void Update() override {
    verAxis = 1.0f;
    horAxis = 0.35f * std::sin(0.6f * static_cast<float>(Time::time()) + phase);
  }
};

Vehicle* PlaceVehicle(const std::string& key, VehicleManager::CONTROLLER controller, const glm::vec3& position,
                      const glm::quat& rotation) {
  SpawnData spawn;
  spawn.position = position;
  spawn.rotation = rotation;
  const VehiclePlacement placement = VehicleManager::Get().AddVehicle(key, controller, spawn, false);
  Vehicle* vehicle = placement.result == PlacementResult::Placed ? VehicleManager::VehicleOf(placement.vehicle.get())
                                                                 : nullptr;
  if (!vehicle) return nullptr;
  vehicle->vehicleData->health = 1.0e9f;
  vehicle->SetVehicleActive(true);
  return vehicle;
}

// 20 street cars driven down the east-west roads, one every 45 m.
int PlaceTraffic(GameObject& driver) {
  const char* kKeys[] = {"TrafficSedan", "TrafficHatchback", "TrafficTaxi", "TrafficVan", "TrafficPolice"};
  constexpr float kLane = 1.75f;
  int placed = 0;
  for (int i = 0; i < 20; ++i) {
    const float z = 64.0f * static_cast<float>(i % 5 - 3) - kLane;
    const float x = -250.0f + 45.0f * static_cast<float>(i / 5);
    const glm::quat east = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    Vehicle* vehicle = PlaceVehicle(kKeys[i % 5], VehicleManager::CONTROLLER::Empty, glm::vec3(x, 0.0f, z), east);
    Car* car = vehicle ? vehicle->gameObject().GetComponent<Car>() : nullptr;
    if (!car) continue;
    car->EnterVehicle(VehicleManager::CONTROLLER::Empty, &driver);
    car->controller->Destroy();
    CapDriver* controller = car->gameObject().AddComponent<CapDriver>();
    controller->phase = static_cast<float>(i);
    car->controller = controller;
    ++placed;
  }
  return placed;
}

// 20 military units under their AI along the two roads beside the hero,
// facing him; the gunships in a ring 30 m above him.
int PlaceMilitary(const glm::vec3& hero) {
  struct Unit {
    const char* key;
    int count;
  };
  const Unit kUnits[] = {{"Tank", 6}, {"MammothTank", 2}, {"Turret", 4}, {"MissileTurret", 4}, {"Helicopter", 4}};
  int placed = 0;
  for (const Unit& unit : kUnits) {
    for (int i = 0; i < unit.count; ++i, ++placed) {
      glm::vec3 at;
      if (std::string(unit.key) == "Helicopter") {
        const float turn = 1.5708f * static_cast<float>(i);
        at = hero + glm::vec3(60.0f * std::cos(turn), 30.0f, 60.0f * std::sin(turn));
      } else {
        // Along x = 0 and z = -64, 20 to 80 m from the hero.
        const float along = -20.0f - 12.0f * static_cast<float>(placed / 2);
        at = placed % 2 == 0 ? glm::vec3(0.0f, 0.3f, hero.z + along) : glm::vec3(hero.x - along, 0.3f, -64.0f);
      }
      const glm::vec3 toHero = hero - at;
      PlaceVehicle(unit.key, VehicleManager::CONTROLLER::AI, at, LookRotation(glm::vec3(toHero.x, 0.0f, toHero.z)));
    }
  }
  return placed;
}

void SetCounters(benchmark::State& state, const std::vector<FrameRecord>& frames) {
  std::vector<double> whole;
  for (const FrameRecord& frame : frames) whole.push_back(frame.frameMs);
  state.counters["frameMedianMs"] = Percentile(whole, 0.5);
  state.counters["frameP99Ms"] = Percentile(whole, 0.99);
  for (std::size_t system = 0; system < kFrameSystemCount; ++system) {
    std::vector<double> times;
    for (const FrameRecord& frame : frames) times.push_back(frame.systemMs[system]);
    const std::string name = FrameSystemName(static_cast<FrameSystem>(system));
    state.counters[name + "Ms"] = Percentile(times, 0.5);
    state.counters[name + "P99Ms"] = Percentile(times, 0.99);
  }
}

void BM_DesktopCap(benchmark::State& state) {
  GameState gameState;
  bench::ReadGameData();
  Engine engine;
  bench::OpenCity(engine, LogLevel::Error);
  MissionManager::Get().SetupMission(1);
  // As large as the salvoes, so that all can fly at once.
  PoolManager::Get().CreatePool("Projectiles/", "DefaultBullet", 160);
  PoolManager::Get().CreatePool("Projectiles/", "RpgRocket", 50);
  PoolManager::Get().CreatePool("Projectiles/", "Grenade", 30);
  Random::Seed(5);

  const Behaviour* hero = Scripts::Get().gorvak.get();
  const glm::vec3 centre = hero ? hero->transform().position() : glm::vec3(-32.0f, 0.2f, -48.0f);
  Fighters fighters(centre, static_cast<int>(state.range(0)));
  GameObject* driver = engine.world().CreateObject("CapDriverObject");
  const int traffic = PlaceTraffic(*driver);
  const int military = PlaceMilitary(centre);
  // Into the fight: the enemies have found the hero, rockets (4 s) and
  // grenades (5 s) have lived their lives, the gunships are up.
  for (int warm = 0; warm < 360; ++warm) {
    fighters.TopUp();
    engine.Step();
  }

  std::vector<FrameRecord> frames;
  double flying = 0.0;
  for (auto _ : state) {
    fighters.TopUp();
    engine.Step();
    frames.push_back(engine.frameStats().last());
    flying += static_cast<double>(ProjectileManager::Get().LiveProjectiles());
  }
  SetCounters(state, frames);
  state.counters["characters"] = Fighters::CountCharacters();
  state.counters["traffic"] = traffic;
  state.counters["military"] = military;
  state.counters["vehicles"] = static_cast<double>(VehicleManager::Get().vehicles.size());
  state.counters["projectiles"] = flying / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DesktopCap)->Arg(250)->Arg(25)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
