#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/FrameStats.h"
#include "platform/core/World.h"

namespace gorvak {

class WindowBackend;

struct EngineSettings {
  bool headless = true;
  std::uint64_t seed = 0;
  std::string title = "Gorvak";
  int width = 1280;
  int height = 720;
  bool fullScreen = false;
  // A fatal load error (see FatalError) ends every run with code 1. A window
  // a player watches shows its message first and waits until it is closed;
  // headless and screenshot runs quit at once, after the log line.
  bool showFatalErrors = false;
  // With a window: seconds of game time per frame whatever the frame took
  // (screenshot runs: Backend::kFixedFrameStep, so frame N is the moment of
  // frame N headless), 0 for the real time. Headless frames are 1/60 s.
  float fixedFrameStep = 0.0f;
  // The clock of the frame statistics; empty: the steady clock. Tests drive
  // their own.
  FrameStats::Clock statsClock;
};

// The host: one world, its clocks and the main loop, on a window or headless.
// One engine runs at a time; game code reaches it through Engine::Current()
// or, more often, through World::Current() and Time.
//
// A frame: window events, host services' frame start, behaviours' Start,
// fixed steps (behaviours, then physics) for the game time that is due,
// Update, sequences and delayed calls, LateUpdate, host services' frame end,
// then destroyed objects are freed, a requested scene load is done, and the
// frame is drawn. A fatal load error stops the run before the next frame
// and before a failed scene is drawn.
class Engine {
 public:
  // Throws std::runtime_error with the reason when it cannot start.
  explicit Engine(const EngineSettings& settings = EngineSettings{});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  World& world() { return *world_; }
  Backend& backend() { return *backend_; }
  // The window the engine runs in; null headless. Host services that draw
  // or read events take it when they are made.
  WindowBackend* window() const { return window_; }
  bool headless() const { return backend_->IsHeadless(); }

  // Host services join the frame in the order they are added; the engine
  // owns them and frees them in reverse order. Their time in each frame
  // counts for the given system of the frame statistics.
  template <class T>
  T& AddSystem(std::unique_ptr<T> system, FrameSystem countedAs = FrameSystem::Other) {
    T& raw = *system;
    systems_.push_back(std::move(system));
    systemKinds_.push_back(countedAs);
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    for (const auto& s : systems_) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }

  // Runs one frame; false once the game is quitting.
  bool Step();
  // Runs until the game quits, or for as many frames or game-loop seconds
  // as given (below 0: no limit). Returns the process exit code.
  int Run(long maxFrames = -1, double maxSeconds = -1.0);

  // Ends the game after this frame. The quit handlers run first, once,
  // whether the game asked to quit or the player closed the window.
  void Quit(int exitCode = 0);
  // The game's answer to a quit: store what must not be lost. A handler
  // that throws is logged and the others still run.
  void AddQuitHandler(std::function<void()> handler);
  bool quitting() const { return quitting_; }
  int exitCode() const { return exitCode_; }

  // What each frame cost, system by system (the overlay and --stats read it).
  FrameStats& frameStats() { return frameStats_; }
  const FrameStats& frameStats() const { return frameStats_; }

  void SetTargetFrameRate(int framesPerSecond);
  int targetFrameRate() const { return targetFrameRate_; }

 private:
  // Quits with code 1 when a fatal load error was reported; true then.
  bool StopOnFatalError();
  // Runs one hook of every host service, each counted for its own system.
  void RunSystems(void (EngineSystem::*hook)());
  // Logs the first frame drawn of each scene, timed from the process start.
  void NoteFirstFrame();

  std::unique_ptr<Backend> backend_;
  WindowBackend* window_ = nullptr;  // backend_ itself when it is a window
  std::unique_ptr<World> world_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::vector<FrameSystem> systemKinds_;
  FrameStats frameStats_;
  std::string lastDrawnScene_;
  std::vector<std::function<void()>> quitHandlers_;
  bool quitting_ = false;
  int exitCode_ = 0;
  int targetFrameRate_ = -1;
  bool showFatalErrors_ = false;
};

}  // namespace gorvak
