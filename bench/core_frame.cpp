// Per-frame cost of the behaviour loop, from 1,000 to 100,000 objects with
// one behaviour each. "per_behaviour_call" is the frame's time divided by the
// behaviour callbacks it made: it should stay flat as the scene grows.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/app/Engine.h"
#include "platform/core/Behaviour.h"

namespace {

using namespace gorvak;

// Every callback the benchmark's behaviours take, counted.
std::uint64_t gCalls = 0;

// A prop that only turns: Update alone.
class Spinner : public Behaviour {
 public:
  float angle = 0.0f;

 protected:
  void Update() override {
    angle += 1.0f;
    ++gCalls;
  }
};

// An actor that moves in the fixed steps, thinks every frame and places
// something after everyone moved.
class Mover : public Behaviour {
 public:
  float position = 0.0f;
  float shown = 0.0f;

 protected:
  void FixedUpdate() override {
    position += 0.02f;
    ++gCalls;
  }
  void Update() override {
    shown = position;
    ++gCalls;
  }
  void LateUpdate() override {
    shown += 0.5f;
    ++gCalls;
  }
};

template <class B>
void RunFrames(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  Engine engine;
  for (int i = 0; i < count; ++i) engine.world().CreateObject("Actor")->AddComponent<B>();
  engine.Step();  // every behaviour starts
  gCalls = 0;
  for (auto _ : state) engine.Step();
  // Shown in seconds per call: "10n" is 10 nanoseconds.
  state.counters["per_behaviour_call"] =
      benchmark::Counter(static_cast<double>(gCalls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["calls_per_frame"] = static_cast<double>(gCalls) / static_cast<double>(state.iterations());
}

void BM_FrameOfBehaviours(benchmark::State& state) { RunFrames<Spinner>(state); }
void BM_FrameOfMovers(benchmark::State& state) { RunFrames<Mover>(state); }

BENCHMARK(BM_FrameOfBehaviours)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOfMovers)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
