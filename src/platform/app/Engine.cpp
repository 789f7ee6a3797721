/*
 * Builds the one running engine, drives its frames and takes it down. Step passes control to the
 * backend for time and events, then to the world and the host services in turn, with the frame
 * statistics timing each part. The gEngine pointer is what Engine::Current answers with, from the
 * end of the constructor to the end of the destructor. Quitting is a flag: Quit sets it, the frame
 * under way runs on, and Run stops before the next.
 */
#include "platform/app/Engine.h"

#include <cstdio>
#include <stdexcept>

#include "platform/app/Application.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessClock.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/window/WindowBackend.h"

namespace gorvak {

namespace {
Engine* gEngine = nullptr;

std::unique_ptr<WindowBackend> MakeWindow(const EngineSettings& settings) {
  WindowSettings window;
  window.title = settings.title;
  window.width = settings.width;
  window.height = settings.height;
  window.fullScreen = settings.fullScreen;
  window.fixedFrameStep = settings.fixedFrameStep;
  return std::make_unique<WindowBackend>(window);
}
}  // namespace

// The shared services are reset before the backend and the world are made, so a second engine in
// the same process starts afresh. gEngine is set last: a constructor that throws runs no
// destructor, and would otherwise leave a pointer to a dead engine behind.
Engine::Engine(const EngineSettings& settings)
    : frameStats_(settings.statsClock ? settings.statsClock : FrameStats::SteadyClock()) {
  if (gEngine) throw std::logic_error("An engine is running already");
  Time::Reset();
  Random::Seed(settings.seed);
  SceneManager::Reset();
  FatalError::Clear();
  showFatalErrors_ = settings.showFatalErrors;
  if (settings.headless) {
    backend_ = std::make_unique<HeadlessBackend>();
  } else {
    auto window = MakeWindow(settings);
    window->SetFocusLostAction(Application::ReleasePointer);
    window->SetFullScreenKeyAction(Application::ToggleFullScreen);
    // Taken before the move below, which leaves the local pointer empty; backend_ stays the owner.
    window_ = window.get();
    backend_ = std::move(window);
  }
  world_ = std::make_unique<World>();
  FrameStats::SetCurrent(&frameStats_);
  gEngine = this;
}

Engine::~Engine() {
  // Objects go first, while the services they use still exist.
  world_.reset();
  while (!systems_.empty()) systems_.pop_back();
  FrameStats::SetCurrent(nullptr);
  window_ = nullptr;
  backend_.reset();
  SceneManager::Reset();
  gEngine = nullptr;
}

Engine& Engine::Current() {
  if (!gEngine) throw std::logic_error("No engine is running");
  return *gEngine;
}

bool Engine::HasCurrent() { return gEngine != nullptr; }

bool Engine::Step() {
  // The quitting test comes first, so a fatal error that has already ended the run is not shown
  // and logged again by a later Step.
  if (quitting_ || StopOnFatalError()) return false;
  frameStats_.BeginFrame();
  Time::BeginFrame(backend_->NextFrameStep());
  if (!backend_->PumpEvents()) {
    Log::Info("[Engine] The window was closed");
    Quit();
    // A frame that was begun must be ended on the early returns too, or its statistics stay open.
    frameStats_.EndFrame();
    return false;
  }
  RunSystems(&EngineSystem::FrameStart);
  {
    const FrameScope behaviours(FrameSystem::Behaviours);
    world_->RunStarts();
  }
  int fixedSteps = 0;
  while (Time::TakeFixedStep()) {
    // With a cap of N, steps 1 to N run; a step N + 1 is taken but not run, and the debt is
    // dropped, so that one slow frame does not make the next ones slower still.
    if (++fixedSteps > Time::kMaxFixedStepsPerFrame) {
      Time::DropOwedFixedSteps();
      break;
    }
    Time::BeginFixedStep();
    {
      const FrameScope behaviours(FrameSystem::Behaviours);
      world_->RunFixedStep();
    }
    RunSystems(&EngineSystem::FixedStep);
    Time::EndFixedStep();
  }
  {
    const FrameScope behaviours(FrameSystem::Behaviours);
    world_->RunUpdates();
    world_->RunSequencesAndCalls();
    world_->RunLateUpdates();
  }
  RunSystems(&EngineSystem::FrameEnd);
  world_->EndFrame();
  SceneManager::ProcessPendingLoads(*world_);
  if (StopOnFatalError()) {
    frameStats_.EndFrame();
    return false;
  }
  backend_->BeginDraw();
  RunSystems(&EngineSystem::Draw);
  backend_->Present();
  frameStats_.EndFrame();
  NoteFirstFrame();
  return !quitting_;
}

// AddSystem fills systems_ and systemKinds_ together, so index i gives a service and the kind its
// time counts for.
void Engine::RunSystems(void (EngineSystem::*hook)()) {
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    const FrameScope scope(systemKinds_[i]);
    (systems_[i].get()->*hook)();
  }
}

void Engine::NoteFirstFrame() {
  const std::string& scene = SceneManager::ActiveSceneName();
  // Comparing with the last drawn scene keeps the clock and the statistics out of all frames but
  // the first after a scene change.
  if (scene.empty() || scene == lastDrawnScene_) return;
  lastDrawnScene_ = scene;
  const double seconds = SecondsSinceProcessStart();
  if (!frameStats_.NoteFirstFrame(scene, seconds)) return;
  char line[160];
  std::snprintf(line, sizeof line, "[Engine] First frame of scene \"%s\" drawn %.3f s after the process started",
                scene.c_str(), seconds);
  Log::Info(line);
}

int Engine::Run(long maxFrames, double maxSeconds) {
  long frames = 0;
  while (!quitting_) {
    if (maxFrames >= 0 && frames >= maxFrames) break;
    // Frame times add up with rounding errors; the small allowance lets 0.9999999995 s count as a
    // limit of 1 s reached, instead of running one frame more.
    if (maxSeconds >= 0.0 && Time::realtimeSinceStartup() >= maxSeconds - 1e-9) break;
    Step();
    ++frames;
  }
  return exitCode_;
}

bool Engine::StopOnFatalError() {
  if (!FatalError::reported()) return false;
  if (showFatalErrors_) backend_->ShowFatalError(FatalError::message());
  Log::Error("[Engine] The game cannot go on after this error; it quits with code 1.");
  Quit(1);
  return true;
}

void Engine::Quit(int exitCode) {
  exitCode_ = exitCode;
  // A repeated call changes the exit code and nothing else. The flag is set before the handlers
  // run, so a handler that calls Quit itself does not start them again.
  if (quitting_) return;
  quitting_ = true;
  for (const std::function<void()>& handler : quitHandlers_) {
    try {
      handler();
    } catch (const std::exception& e) {
      Log::Error(std::string("[Engine] A quit handler failed: ") + e.what());
    }
  }
}

void Engine::AddQuitHandler(std::function<void()> handler) { quitHandlers_.push_back(std::move(handler)); }

void Engine::SetTargetFrameRate(int framesPerSecond) {
  targetFrameRate_ = framesPerSecond;
  if (window_) window_->SetTargetFrameRate(framesPerSecond);
}

}  // namespace gorvak
