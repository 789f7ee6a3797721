// Physics costs: ray casts against a city of 2,000 static boxes, and one
// fixed step of a pile of dynamic boxes settling (50 to 800 of them; 200 is
// the figure the game is held to). "per_body" is the step's time divided by
// the bodies in it: it should stay flat as the pile grows.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <random>

#include "data/GameLayers.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace gorvak;

// The projectile mask: layers 0, 10, 11, 13, 14 and 15.
constexpr std::uint32_t kProjectileMask = (1u << 0) | (1u << 10) | (1u << 11) | (1u << 13) | (1u << 14) | (1u << 15);

void BuildGround(World& world) {
  GameObject* ground = world.CreateObject("Ground");
  ground->transform().SetPosition(glm::vec3(0, -0.5f, 0));
  ground->AddComponent<BoxCollider>()->SetSize(glm::vec3(2000, 1, 2000));
}

void BM_RaycastCity(benchmark::State& state) {
  Engine engine;
  PhysicsWorld& physics = engine.AddSystem(std::make_unique<PhysicsWorld>());
  World& world = engine.world();
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  BuildGround(world);
  // 2,000 buildings and props on a 45 x 45 grid of 20 m blocks.
  int placed = 0;
  for (int x = 0; x < 45 && placed < 2000; ++x) {
    for (int z = 0; z < 45 && placed < 2000; ++z, ++placed) {
      const float height = 5.0f + 40.0f * unit(random);
      const glm::vec3 size(8.0f + 6.0f * unit(random), height, 8.0f + 6.0f * unit(random));
      GameObject* building = world.CreateObject("Building");
      building->SetLayer(placed % 2 ? GameLayers::kBuildings : GameLayers::kDestructibles);
      building->transform().SetPosition(glm::vec3(x * 20.0f - 450.0f, height * 0.5f, z * 20.0f - 450.0f));
      building->transform().SetEulerAngles(glm::vec3(0, 90.0f * unit(random), 0));
      building->AddComponent<BoxCollider>()->SetSize(size);
    }
  }
  physics.Simulate(0.02f);

  // Aim rays as the hero and the enemies cast them: from street level,
  // mostly level, up to 500 units long.
  std::vector<std::pair<glm::vec3, glm::vec3>> rays;
  for (int i = 0; i < 4096; ++i) {
    const glm::vec3 origin(unit(random) * 900.0f - 450.0f, 1.5f, unit(random) * 900.0f - 450.0f);
    const float heading = unit(random) * 6.2831853f;
    const glm::vec3 direction(std::sin(heading), unit(random) * 0.3f - 0.1f, std::cos(heading));
    rays.emplace_back(origin, direction);
  }
  std::size_t next = 0;
  std::int64_t hits = 0;
  RaycastHit hit;
  for (auto _ : state) {
    const auto& ray = rays[next++ & 4095];
    if (Physics::Raycast(ray.first, ray.second, hit, 500.0f, kProjectileMask)) ++hits;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  // Shown in seconds per ray: "5u" is 5 microseconds.
  state.counters["per_ray"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RaycastCity);

// Boxes dropped as a heap of columns of 8, a little out of line, the
// columns on a square grid (200 boxes: 25 columns, 5 by 5).
void BuildPile(World& world, std::mt19937& random, int boxes) {
  std::uniform_real_distribution<float> jitter(-0.15f, 0.15f);
  const int columns = boxes / 8;
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(columns))));
  for (int column = 0; column < columns; ++column) {
    for (int level = 0; level < 8; ++level) {
      GameObject* box = world.CreateObject("Crate");
      box->transform().SetPosition(glm::vec3((column % side) * 1.05f + jitter(random), 0.6f + level * 1.1f,
                                             (column / side) * 1.05f + jitter(random)));
      box->transform().SetEulerAngles(glm::vec3(0, jitter(random) * 100.0f, 0));
      box->AddComponent<BoxCollider>();
      box->AddComponent<Rigidbody>()->SetMass(10.0f);
    }
  }
}

double ContactPoints(PhysicsWorld& physics) {
  btDispatcher& dispatcher = *physics.bullet().getDispatcher();
  double points = 0.0;
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    points += dispatcher.getManifoldByIndexInternal(m)->getNumContacts();
  }
  return points;
}

void BM_PileStep(benchmark::State& state) {
  const auto boxes = static_cast<int>(state.range(0));
  std::mt19937 random(11);
  auto engine = std::make_unique<Engine>();
  PhysicsWorld* physics = &engine->AddSystem(std::make_unique<PhysicsWorld>());
  BuildGround(engine->world());
  BuildPile(engine->world(), random, boxes);
  int steps = 0;
  double contacts = 0.0;
  for (auto _ : state) {
    // One fixed step while the pile falls and settles (its first 4 s).
    physics->Simulate(0.02f);
    contacts += ContactPoints(*physics);
    if (++steps == 200) {
      state.PauseTiming();
      engine.reset();
      engine = std::make_unique<Engine>();
      physics = &engine->AddSystem(std::make_unique<PhysicsWorld>());
      BuildGround(engine->world());
      BuildPile(engine->world(), random, boxes);
      steps = 0;
      state.ResumeTiming();
    }
  }
  state.counters["bodies"] = static_cast<double>(physics->bodyCount());
  // A bigger pile presses more boxes together: the contact points per body
  // and step show how much of the growth is the pile's own.
  state.counters["contacts_per_body"] =
      contacts / static_cast<double>(state.iterations()) / static_cast<double>(physics->bodyCount());
  // Shown in seconds per body and step: "2u" is 2 microseconds.
  state.counters["per_body"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(physics->bodyCount()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PileStep)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
