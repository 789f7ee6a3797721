// The navigation mesh of the city: how long building it takes on one core,
// as a load of the scene does (its static colliders read, the mesh made by
// the game's rules), and a path query from one corner of the street grid to
// the opposite one.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "GameContent.h"
#include "data/Data.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/navigation/SceneNavigation.h"
#include "startup/GameState.h"

namespace {

using namespace gorvak;

// The corners lie 640 apart on both x and z, so a straight line between them is about 905 long and
// no path found can be shorter.
constexpr glm::vec3 kCornerSouthWest(-320.0f, 0.0f, -320.0f);
constexpr glm::vec3 kCornerNorthEast(320.0f, 0.0f, 320.0f);

class City {
 public:
  City() {
    bench::PrepareGameContent();
    Data::Get().Initialize(bench::ReadAsset("Texts/Globals.txt"), bench::ReadAsset("SharedData.txt"));
    engine_ = std::make_unique<Engine>();
    AddHostServices(*engine_);
    Log::SetLevel(LogLevel::Warning);
    // Comes before LoadScene and is kept across it, because the level registers only once start-up
    // has run.
    engine_->world().KeepAcrossLoads(engine_->world().CreateObject("StartUp"));
    SceneManager::LoadScene("Game");
    engine_->Step();
  }
  const World& world() const { return engine_->world(); }
  // Rules must be registered under "Game", the scene the constructor loads, since the result is
  // dereferenced unchecked.
  static const SceneNavigationRules& Rules() { return *SceneNavigation::RulesOf("Game"); }

 private:
  // Declared before the engine, so it is destroyed after it.
  GameState gameState_;
  std::unique_ptr<Engine> engine_;
};

// Built on the first call and shared by both benchmarks. Each calls it ahead of its loop, which
// keeps the scene load out of the timings, also when the library runs a benchmark function several
// times.
City& TheCity() {
  static City city;
  return city;
}

void BM_NavigationBuildCity(benchmark::State& state) {
  const City& city = TheCity();
  int polygons = 0;
  // Outlives the loop so the counters can read the sizes from the last pass.
  NavigationGeometry geometry;
  for (auto _ : state) {
    std::string error;
    // Gathered anew in each pass: the measured time is collider reading plus mesh building, as in
    // a scene load.
    geometry = SceneNavigation::GeometryOf(city.world(), City::Rules());
    const std::unique_ptr<NavigationMesh> mesh = NavigationMesh::Build(geometry, City::Rules().settings, error);
    if (!mesh) {
      state.SkipWithError(error.c_str());
      return;
    }
    polygons = mesh->polygonCount();
  }
  state.counters["blocks"] = static_cast<double>(geometry.blocks.size());
  state.counters["triangles"] = static_cast<double>(geometry.walkable.size());
  state.counters["polygons"] = polygons;
}
BENCHMARK(BM_NavigationBuildCity)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NavigationPathAcrossCity(benchmark::State& state) {
  std::string error;
  // Looked up once, outside the loop, so that only FindPath is timed.
  const NavigationMesh* mesh = SceneNavigation::Of(TheCity().world());
  if (!mesh) {
    state.SkipWithError("the city has no mesh");
    return;
  }
  std::size_t corners = 0;
  for (auto _ : state) {
    const std::vector<glm::vec3> path = mesh->FindPath(kCornerSouthWest, kCornerNorthEast);
    corners = path.size();
    benchmark::DoNotOptimize(path.data());
  }
  // An empty path would otherwise pass for a very fast query.
  if (corners == 0) state.SkipWithError("no path across the city");
  state.counters["corners"] = static_cast<double>(corners);
}
BENCHMARK(BM_NavigationPathAcrossCity)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
