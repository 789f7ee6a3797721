// The destructibles of the shipped city, headless, on one core:
//   SetUp        mission set-up's share for them: every mesh of "Street",
//                "Buildings" and "Misc" made a prop or a building of its
//                entry (about 1,300), timed alone; the scene is loaded
//                outside the timing. Goal: under 50 ms. The counters
//                "missionColdMs" and "missionMs" are the whole mission
//                set-up before it (the managers' set-up: pools, templates,
//                the sounds of the breaks made ready), the first of the
//                process and the mean of the others.
//   BreakFrame   the frame in which the 50 props nearest the hero's start
//                break (explosions, blasts, debris thrown) and the building
//                nearest to it starts to collapse, whole engine frame.
//                Goal: under 8 ms, the first of the process too. The
//                counter "coldBreakMs" is that first break (whatever is
//                made on first use would show there); "breakFrameMs" the
//                mean of the others.
//   After        each of the 120 frames after it: the debris flying and
//                falling, the blasts spreading (and breaking what they
//                reach), the building sinking with its wall blasts and dust.
//                Goal: under 4 ms a frame (half of a 60 fps frame left for
//                drawing); the counter "worst" is the slowest of them.
// Counters: destructibles (set up), debrisAfter (broken props lying about
// at the end), killsMs (the breaking alone, before the frame's step).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "GameContent.h"
#include "data/Data.h"
#include "missions/MissionManager.h"
#include "missions/SpawnerManager.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "startup/GameState.h"
#include "startup/Scripts.h"
#include "vehicles/Destructible.h"
#include "vehicles/DestructibleBuilding.h"
#include "vehicles/DestructibleManager.h"
#include "weapons/ProjectileData.h"

namespace {

using namespace gorvak;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The city with a mission set up but its destructibles not yet made: the
// mission manager's calls for them are held back, so they can be timed.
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
    Scripts::Get().Initialize();
    MissionManager& missions = MissionManager::Get();
    missions.calls.addDestructiblesFromChildren = [](GameObject&, const DestructibleRequest&) {};
    const Clock::time_point begin = Clock::now();
    missions.SetupMission(1);
    setUpMs_ = Milliseconds(Clock::now() - begin);
    Random::Seed(8);
  }

  // What set-up hands over for the level and the mission.
  void SetUpDestructibles() {
    DestructibleManager& manager = DestructibleManager::Get();
    World& world = engine_->world();
    manager.AddDestructiblesFromChildren(*world.Find("Street"), {"Dynamic", "Street", "", false});
    manager.AddDestructiblesFromChildren(*world.Find("Buildings"), {"Building", "None", "DestructibleBuilding", false});
    manager.AddDestructiblesFromChildren(*world.Find("Misc"), {"Dynamic", "None", "Destructible", true});
  }

  Engine& engine() { return *engine_; }
  double setUpMs() const { return setUpMs_; }
  glm::vec3 Start() const { return engine_->world().Find("GorvakSpawnDefault")->transform().position(); }

 private:
  GameState gameState_;
  std::unique_ptr<Engine> engine_;
  double setUpMs_ = 0.0;
};

void BM_DestructiblesSetUp(benchmark::State& state) {
  std::size_t made = 0;
  std::vector<double> missionMs;
  for (auto _ : state) {
    state.PauseTiming();
    auto city = std::make_unique<City>();
    missionMs.push_back(city->setUpMs());
    state.ResumeTiming();
    city->SetUpDestructibles();
    state.PauseTiming();
    made = DestructibleManager::Get().destructibles.size();
    city.reset();
    state.ResumeTiming();
  }
  state.counters["destructibles"] = static_cast<double>(made);
  // The first city of the process also makes the sounds of the breaks.
  state.counters["missionColdMs"] = missionMs.front();
  double warm = 0.0;
  for (std::size_t i = 1; i < missionMs.size(); ++i) warm += missionMs[i];
  state.counters["missionMs"] =
      missionMs.size() > 1 ? warm / static_cast<double>(missionMs.size() - 1) : missionMs.front();
}
BENCHMARK(BM_DestructiblesSetUp)->Unit(benchmark::kMillisecond)->Iterations(5);

// The props nearest the point, and the building nearest to it.
struct Targets {
  std::vector<Handle<Destructible>> props;
  Handle<DestructibleBuilding> building;
};

Targets Nearest(const glm::vec3& from, std::size_t count) {
  std::vector<Destructible*> props;
  DestructibleBuilding* building = nullptr;
  float nearestBuilding = 1e9f;
  for (const Handle<Destructible>& handle : DestructibleManager::Get().destructibles) {
    Destructible* d = handle.get();
    if (!d) continue;
    const float distance = glm::distance(d->transform().position(), from);
    if (auto* b = dynamic_cast<DestructibleBuilding*>(d)) {
      if (distance < nearestBuilding) nearestBuilding = distance, building = b;
    } else {
      props.push_back(d);
    }
  }
  std::sort(props.begin(), props.end(), [&](const Destructible* a, const Destructible* b) {
    return glm::distance(a->transform().position(), from) < glm::distance(b->transform().position(), from);
  });
  props.resize(std::min(props.size(), count));
  return Targets{{props.begin(), props.end()}, building};
}

void BM_DestructiblesBreak(benchmark::State& state) {
  double breakFrame = 0.0, after = 0.0, worst = 0.0, kills = 0.0, cold = 0.0;
  int worstFrame = -1;
  std::size_t broken = 0;
  int runs = 0;
  for (auto _ : state) {
    City city;
    city.SetUpDestructibles();
    MissionManager::Get().StartMission();
    // Only the destructibles are measured: no enemy comes.
    SpawnerManager::Get().SetSpawnersActive(false);
    // Past the level's own first-seconds work (the sky's textures).
    for (int warm = 0; warm < 180; ++warm) city.engine().Step();
    Targets targets = Nearest(city.Start(), 50);
    // The lethal hit lands in the frame before: its collapse starts in the
    // timed one, as the props break.
    ProjectileData rocket;
    rocket.damage = 5000.0f;
    targets.building->Damage(rocket, HitData{});
    const Clock::time_point begin = Clock::now();
    for (const Handle<Destructible>& prop : targets.props) {
      if (prop) prop->Kill();
    }
    const Clock::time_point killed = Clock::now();
    city.engine().Step();
    const Clock::time_point end = Clock::now();
    kills += Milliseconds(killed - begin);
    if (runs > 0) breakFrame += Milliseconds(end - begin);
    if (runs == 0) cold = Milliseconds(end - begin);
    for (int frame = 0; frame < 120; ++frame) {
      const Clock::time_point from = Clock::now();
      city.engine().Step();
      const double ms = Milliseconds(Clock::now() - from);
      after += ms;
      if (ms > worst) worst = ms, worstFrame = frame;
    }
    broken = DestructibleManager::Get().Counts().debris;
    ++runs;
    state.SetIterationTime(Milliseconds(end - begin) / 1000.0);
  }
  // The first break of the process: whatever is made on first use shows here.
  state.counters["coldBreakMs"] = cold;
  state.counters["breakFrameMs"] = runs > 1 ? breakFrame / (runs - 1) : cold;
  state.counters["afterMs"] = after / (runs * 120.0);
  state.counters["worstAfterMs"] = worst;
  state.counters["worstFrame"] = worstFrame;
  state.counters["killsMs"] = kills / runs;
  state.counters["debrisAfter"] = static_cast<double>(broken);
}
BENCHMARK(BM_DestructiblesBreak)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

BENCHMARK_MAIN();
