// The weapons' share of a frame in the city, headless: 200 projectiles in
// flight at once (150 bullets, 30 rockets, 20 grenades, each fired again as
// soon as it ends) from 50 enemies on the streets around the hero's spawn,
// each shot aimed by a ray as the guns aim, with their hits, impacts,
// explosions and area damage. The enemies walk, aim and take hits with their
// AI on (they are made unkillable, so 50 stay). Besides what their AI fires
// through their own weapons, the salvoes' shots leave from the muzzles of the
// weapons they hold (from their chests when they hold none). One iteration is one whole
// engine frame (behaviours, physics, particles) plus the shots fired in it.
//
// Counters: projectiles (in flight, on average), rays (physics queries per
// frame: aim rays, projectile rays and area-damage overlaps), effects
// (showing, on average). The pools are made as large as the salvoes here
// (150 bullets, 30 rockets, 20 grenades), so that all can fly at once: the
// game's own pools hold 100, 20 and 15 and take back the oldest copy.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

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
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "resources/PoolManager.h"
#include "startup/GameState.h"
#include "startup/Scripts.h"
#include "weapons/EffectObjects.h"
#include "weapons/Grenade.h"
#include "weapons/Projectile.h"
#include "weapons/ProjectileManager.h"
#include "weapons/Weapon.h"

namespace {

using namespace gorvak;

constexpr int kShooters = 50;
constexpr float kAimReach = 500.0f;

// One kind of shot kept at a number in flight.
template <class Flight>
struct Salvo {
  const char* kind;
  std::size_t wanted;
  std::vector<Handle<Flight>> flying;

  void Prune() {
    std::erase_if(flying, [](const Handle<Flight>& shot) { return !shot || shot->ended(); });
  }
};

class Shooters {
 public:
  // Enemies placed around the centre; none (shots from the same places)
  // when the game has no enemies.
  Shooters(const glm::vec3& centre, bool placeEnemies) {
    for (int i = 0; i < kShooters; ++i) {
      const glm::vec3 place = centre + glm::vec3(Random::Range(-30.0f, 30.0f), 0.2f, Random::Range(-30.0f, 30.0f));
      places_.push_back(place + glm::vec3(0.0f, kChest, 0.0f));
      if (!placeEnemies) continue;
      SpawnData spawn;
      spawn.position = place;
      CharacterManager::Get().AddCharacter("EnemySuit", CharacterManager::CONTROLLER::AI, spawn);
    }
    if (GameObject* holder = CharacterManager::Get().characterHolder.get()) {
      for (const auto& child : holder->children()) {
        Enemy* enemy = child->GetComponent<Enemy>();
        if (!enemy || !enemy->characterData->AI) continue;
        enemy->characterData->godMode = true;
        enemies_.emplace_back(enemy);
      }
    }
    CharacterManager::Get().AllowInputEnemies(true);
  }

  std::size_t enemies() const { return enemies_.size(); }

  // Fires until the salvo is whole again, or a shot for each missing one
  // has been tried (a shot that lands at once flies no projectile).
  template <class Flight>
  void TopUp(Salvo<Flight>& salvo) {
    salvo.Prune();
    for (std::size_t missing = salvo.wanted - std::min(salvo.wanted, salvo.flying.size()); missing > 0; --missing) {
      const std::size_t shooter = next_++ % places_.size();
      const Enemy* enemy = shooter < enemies_.size() ? enemies_[shooter].get() : nullptr;
      const glm::vec3 from = enemy ? MuzzleOf(*enemy) : places_[shooter];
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
      GameObject* shot = ProjectileManager::Get().AddProjectile(salvo.kind, from, direction, aim);
      if (Flight* flight = shot ? shot->GetComponent<Flight>() : nullptr) salvo.flying.emplace_back(flight);
    }
  }

 private:
  static constexpr float kChest = 1.4f;
  std::vector<glm::vec3> places_;
  static glm::vec3 MuzzleOf(const Enemy& enemy) {
    if (enemy.weapon) return enemy.weapon->bulletOrigin();
    return enemy.transform().position() + glm::vec3(0.0f, kChest, 0.0f);
  }

  std::vector<Handle<Enemy>> enemies_;
  std::size_t next_ = 0;
};

void BM_WeaponsFrame(benchmark::State& state) {
  GameState gameState;
  bench::ReadGameData();
  Engine engine;
  bench::OpenCity(engine, LogLevel::Warning);
  MissionManager::Get().SetupMission(1);
  PoolManager::Get().CreatePool("Projectiles/", "DefaultBullet", 150);
  PoolManager::Get().CreatePool("Projectiles/", "RpgRocket", 30);
  PoolManager::Get().CreatePool("Projectiles/", "Grenade", 20);
  Random::Seed(5);

  const GameObject* spawn = engine.world().Find("GorvakSpawnDefault");
  Shooters shooters(spawn ? spawn->transform().position() : glm::vec3(0.0f), state.range(0) != 0);
  Salvo<Projectile> bullets{"EnemyBullet", 150, {}};
  Salvo<Projectile> rockets{"RpgRocket", 30, {}};
  Salvo<Grenade> grenades{"Grenade", 20, {}};
  const auto frame = [&] {
    shooters.TopUp(bullets);
    shooters.TopUp(rockets);
    shooters.TopUp(grenades);
    engine.Step();
  };
  // Into the steady state: rockets live 4 s, grenades 5 s.
  for (int warm = 0; warm < 360; ++warm) frame();

  const PhysicsWorld* physics = engine.GetSystem<PhysicsWorld>();
  const std::uint64_t queriesBefore = physics ? physics->queryCount() : 0;
  double flying = 0.0;
  double effects = 0.0;
  std::array<double, kFrameSystemCount> systems{};
  for (auto _ : state) {
    frame();
    for (std::size_t system = 0; system < kFrameSystemCount; ++system) {
      systems[system] += engine.frameStats().last().systemMs[system];
    }
    flying += static_cast<double>(ProjectileManager::Get().LiveProjectiles());
    effects += static_cast<double>(EffectObjects::LiveCount());
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["projectiles"] = flying / frames;
  state.counters["effects"] = effects / frames;
  // Where a frame's time goes, in milliseconds by system (the behaviours
  // are the enemies' AI and the projectiles; particles count as drawing).
  for (std::size_t system = 0; system < kFrameSystemCount; ++system) {
    if (systems[system] <= 0.0) continue;
    state.counters[std::string(FrameSystemName(static_cast<FrameSystem>(system))) + "Ms"] = systems[system] / frames;
  }
  state.counters["enemies"] = static_cast<double>(shooters.enemies());
  state.counters["rays"] = physics ? static_cast<double>(physics->queryCount() - queriesBefore) / frames : 0.0;
}
// Arg 1: the shots come from 50 enemies with their AI on; 0: from 50 fixed
// places, the projectiles' own cost.
BENCHMARK(BM_WeaponsFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
