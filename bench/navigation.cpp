// The navigation mesh of the city: how long building it from the scene's
// static boxes takes on one core, and a path query from one corner of the
// street grid to the opposite one.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "GameContent.h"
#include "data/Data.h"
#include "data/GameLayers.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/navigation/SceneGeometry.h"
#include "startup/GameState.h"

namespace {

using namespace gorvak;

// Streets, parks and pavements lie on the default layer; a box thicker than
// this is a wall.
constexpr float kGroundThickness = 1.2f;
constexpr glm::vec3 kCornerSouthWest(-320.0f, 0.0f, -320.0f);
constexpr glm::vec3 kCornerNorthEast(320.0f, 0.0f, 320.0f);

// The city inside its walls; the fields beyond are no way anywhere.
NavigationSettings CitySettings() {
  NavigationSettings settings;
  settings.areaLow = {-352.0f, -352.0f};
  settings.areaHigh = {352.0f, 352.0f};
  return settings;
}

class City {
 public:
  City() {
    bench::PrepareGameContent();
    Data::Get().Initialize(bench::ReadAsset("Texts/Globals.txt"), bench::ReadAsset("SharedData.txt"));
    engine_ = std::make_unique<Engine>();
    AddHostServices(*engine_);
    Log::SetLevel(LogLevel::Warning);
    engine_->world().KeepAcrossLoads(engine_->world().CreateObject("StartUp"));
    SceneManager::LoadScene("Game");
    engine_->Step();
  }
  NavigationGeometry Geometry() const {
    return StaticSceneGeometry(
        engine_->world(), [](int layer) { return layer == GameLayers::kDefault; }, kGroundThickness);
  }

 private:
  GameState gameState_;
  std::unique_ptr<Engine> engine_;
};

City& TheCity() {
  static City city;
  return city;
}

void BM_NavigationBuildCity(benchmark::State& state) {
  const NavigationGeometry geometry = TheCity().Geometry();
  int polygons = 0;
  for (auto _ : state) {
    std::string error;
    const std::unique_ptr<NavigationMesh> mesh = NavigationMesh::Build(geometry, CitySettings(), error);
    if (!mesh) {
      state.SkipWithError(error.c_str());
      return;
    }
    polygons = mesh->polygonCount();
  }
  state.counters["boxes"] = static_cast<double>(geometry.walkable.size() / 12);
  state.counters["polygons"] = polygons;
}
BENCHMARK(BM_NavigationBuildCity)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NavigationPathAcrossCity(benchmark::State& state) {
  std::string error;
  const std::unique_ptr<NavigationMesh> mesh = NavigationMesh::Build(TheCity().Geometry(), CitySettings(), error);
  if (!mesh) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::size_t corners = 0;
  for (auto _ : state) {
    const std::vector<glm::vec3> path = mesh->FindPath(kCornerSouthWest, kCornerNorthEast);
    corners = path.size();
    benchmark::DoNotOptimize(path.data());
  }
  if (corners == 0) state.SkipWithError("no path across the city");
  state.counters["corners"] = static_cast<double>(corners);
}
BENCHMARK(BM_NavigationPathAcrossCity)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
