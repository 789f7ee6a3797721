// How long making the game's sounds and mixing a busy frame take.
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/app/Engine.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/World.h"

namespace {

using namespace gorvak;

// Every shipped recipe, as the first play of each would make it.
void MakeEverySound(benchmark::State& state) {
  const auto& recipes = AudioClips::Recipes();
  for (auto _ : state) {
    for (const SoundRecipe& r : recipes) benchmark::DoNotOptimize(SoundSynth::Render(r, AudioDevice::kSampleRate));
  }
  state.counters["sounds"] = static_cast<double>(recipes.size());
}
BENCHMARK(MakeEverySound)->Unit(benchmark::kMillisecond);

// A frame with every voice busy with a placed, moving loop.
void MixABusyFrame(benchmark::State& state) {
  Engine engine(EngineSettings{});
  engine.AddSystem(std::make_unique<AudioSystem>(AudioOutput::Loopback));
  engine.world().CreateObject("Ears")->AddComponent<AudioListener>();
  const AudioClipPtr clip = AudioClips::Load("Audio/SFX/Vehicles/HelicopterLoop_SFX");
  for (int i = 0; i < AudioSystem::kMaxVoices; ++i) {
    GameObject* speaker = engine.world().CreateObject("Speaker");
    speaker->transform().SetPosition({static_cast<float>(i % 8) * 5.0f - 20.0f, 0.0f, static_cast<float>(i / 8) * 5.0f});
    AudioSource* source = speaker->AddComponent<AudioSource>();
    source->clip = clip;
    source->loop = true;
    source->spatialBlend = 1.0f;
    source->Play();
  }
  for (auto _ : state) engine.Step();
}
BENCHMARK(MixABusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
