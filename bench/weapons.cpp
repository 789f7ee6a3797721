// The weapons' share of a frame in the city, headless: 200 projectiles in
// flight at once (150 bullets, 30 rockets, 20 grenades, each fired again as
// soon as it ends) from 50 shooters on the streets around the hero's spawn,
// each shot aimed by a ray as the guns aim, with their hits, impacts,
// explosions and area damage. One iteration is one whole engine frame
// (behaviours, physics, particles) plus the shots fired in it.
//
// Counters: projectiles (in flight, on average), rays (physics queries per
// frame: aim rays, projectile rays and area-damage overlaps), effects
// (showing, on average). The pools are made as large as the salvoes here
// (150 bullets, 30 rockets, 20 grenades), so that all can fly at once: the
// game's own pools hold 100, 20 and 15 and take back the oldest copy.
#include <benchmark/benchmark.h>

#include <vector>

#include "GameContent.h"
#include "data/Data.h"
#include "data/GameLayers.h"
#include "missions/MissionManager.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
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
  explicit Shooters(const glm::vec3& centre) {
    for (int i = 0; i < kShooters; ++i) {
      places_.push_back(centre + glm::vec3(Random::Range(-30.0f, 30.0f), 1.5f, Random::Range(-30.0f, 30.0f)));
    }
  }

  // Fires until the salvo is whole again, or a shot for each missing one
  // has been tried (a shot that lands at once flies no projectile).
  template <class Flight>
  void TopUp(Salvo<Flight>& salvo) {
    salvo.Prune();
    for (std::size_t missing = salvo.wanted - std::min(salvo.wanted, salvo.flying.size()); missing > 0; --missing) {
      const glm::vec3 from = places_[next_++ % places_.size()];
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
  std::vector<glm::vec3> places_;
  std::size_t next_ = 0;
};

void BM_WeaponsFrame(benchmark::State& state) {
  GameState gameState;
  bench::PrepareGameContent();
  Data::Get().Initialize(bench::ReadAsset("Texts/Globals.txt"), bench::ReadAsset("SharedData.txt"));
  Engine engine;
  AddHostServices(engine);
  Log::SetLevel(LogLevel::Warning);
  engine.world().KeepAcrossLoads(engine.world().CreateObject("StartUp"));
  SceneManager::LoadScene("Game");
  engine.Step();
  Scripts::Get().Initialize();
  MissionManager::Get().SetupMission(1);
  PoolManager::Get().CreatePool("Projectiles/", "DefaultBullet", 150);
  PoolManager::Get().CreatePool("Projectiles/", "RpgRocket", 30);
  PoolManager::Get().CreatePool("Projectiles/", "Grenade", 20);
  Random::Seed(5);

  const GameObject* spawn = engine.world().Find("GorvakSpawnDefault");
  Shooters shooters(spawn ? spawn->transform().position() : glm::vec3(0.0f));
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
  for (auto _ : state) {
    frame();
    flying += static_cast<double>(ProjectileManager::Get().LiveProjectiles());
    effects += static_cast<double>(EffectObjects::LiveCount());
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["projectiles"] = flying / frames;
  state.counters["effects"] = effects / frames;
  state.counters["rays"] = physics ? static_cast<double>(physics->queryCount() - queriesBefore) / frames : 0.0;
}
BENCHMARK(BM_WeaponsFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
