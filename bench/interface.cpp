// The interface's per-frame duty with 150 buttons on screen: the frame of a
// headless engine holding only the interface (the event system's look at
// the pointer, the controller's binding pass, the focus check and Escape).
// "rebind" 1 binds every button again each frame, 0 only when the shown
// buttons change; "controller" 1 keeps a pad's focus checked every frame;
// "pointer" 1 has the pointer over the buttons, so the event system looks
// for what lies under it each frame (the host's part, "event_system_ms").
// The goal is under 0.1 ms a frame for the controller's own duty.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "GameContent.h"
#include "data/Data.h"
#include "interface/InterfaceScript.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/FrameStats.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/PersistentStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "startup/GameState.h"
#include "startup/Scripts.h"

namespace {

using namespace gorvak;

constexpr int kPanels = 10;
constexpr int kButtonsPerPanel = 15;

// Ten shown panels of fifteen labelled buttons each, under the interface.
void BuildInterface(World& world) {
  world.KeepAcrossLoads(world.CreateObject("StartUp"));
  world.CreateObject("EventSystem")->AddComponent<EventSystem>();
  GameObject* root = world.CreateObject("Interface");
  root->AddComponent<Canvas>();
  root->AddComponent<RectTransform>();
  for (int p = 0; p < kPanels; ++p) {
    GameObject* panel = world.CreateObject("Page" + std::to_string(p), root);
    panel->AddComponent<RectTransform>()->Stretch();
    for (int b = 0; b < kButtonsPerPanel; ++b) {
      GameObject* button = world.CreateObject("Button" + std::to_string(p * kButtonsPerPanel + b), panel);
      button->AddComponent<RectTransform>()->Place(glm::vec2(0.5f), glm::vec2(p * 120.0f - 600.0f, b * 44.0f - 330.0f),
                                                   glm::vec2(110.0f, 40.0f));
      button->AddComponent<UiImage>();
      button->AddComponent<Button>();
      GameObject* label = world.CreateObject("Label", button);
      label->AddComponent<RectTransform>()->Stretch();
      label->AddComponent<Text>()->text = "Button";
    }
  }
  root->AddComponent<InterfaceScript>();
  // The controller switches its children off at its start; these stay on.
  for (const auto& child : root->children()) child->SetActive(true);
}

void InterfaceDuty(benchmark::State& state) {
  bench::PrepareGameContent();
  PersistentStore::OpenInMemory();
  GameState gameState;
  Data::Get().Initialize(bench::ReadAsset("Texts/Globals.txt"), bench::ReadAsset("SharedData.txt"));
  Engine engine;
  AddHostServices(engine);
  {
    // The missing panels of a full interface are named once, at its start.
    LogCapture quiet;
    BuildInterface(engine.world());
    engine.Step();
    engine.Step();
  }
  auto* interface = static_cast<InterfaceScript*>(Scripts::Get().interfaceScript.get());
  interface->rebindEveryFrame = state.range(0) != 0;
  Data::Get().controllerUseDetected = state.range(1) != 0;
  if (state.range(2) != 0) EventSystem::current()->PointerMove(glm::vec2(640.0f, 360.0f));
  engine.Step();
  double behavioursMs = 0.0;
  double eventSystemMs = 0.0;
  for (auto _ : state) {
    engine.Step();
    behavioursMs += engine.frameStats().last().systemMs[static_cast<std::size_t>(FrameSystem::Behaviours)];
    eventSystemMs += engine.frameStats().last().systemMs[static_cast<std::size_t>(FrameSystem::Interface)];
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["buttons"] = kPanels * kButtonsPerPanel;
  // The controller's own duty (the behaviours' time: it is the only one with
  // work) and the event system's look at the pointer, per frame.
  state.counters["controller_ms"] = behavioursMs / frames;
  state.counters["event_system_ms"] = eventSystemMs / frames;
  state.counters["ms_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(InterfaceDuty)
    ->ArgNames({"rebind", "controller", "pointer"})
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Args({0, 0, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
