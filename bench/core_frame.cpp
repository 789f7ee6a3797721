// Per-frame cost of the behaviour loop: 10,000 objects, each with one
// behaviour that does a little work in Update.
#include <benchmark/benchmark.h>

#include "platform/app/Engine.h"
#include "platform/core/Behaviour.h"

namespace {

using namespace gorvak;

class Spinner : public Behaviour {
 public:
  float angle = 0.0f;

 protected:
  void Update() override { angle += 1.0f; }
};

void BM_FrameOfBehaviours(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  Engine engine;
  for (int i = 0; i < count; ++i) engine.world().CreateObject("Spinner")->AddComponent<Spinner>();
  engine.Step();  // every behaviour starts
  for (auto _ : state) engine.Step();
  // Each frame calls Update and LateUpdate on every behaviour, and walks it
  // for sequences and delayed calls.
  // Shown in seconds per call: "10n" is 10 nanoseconds.
  state.counters["per_behaviour_call"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * count * 2, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
