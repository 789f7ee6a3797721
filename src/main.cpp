#include <csignal>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "bot/BotRun.h"
#include "bot/MenuPilot.h"
#include "platform/animation/FigureViewer.h"
#include "platform/app/Application.h"
#include "platform/app/AssetsLocation.h"
#include "platform/app/CommandLine.h"
#include "platform/app/CrashReport.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/app/LinkOpener.h"
#include "platform/core/Backend.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
#include "platform/text/TextError.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Replay.h"
#include "platform/render/ScreenCapture.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/PrefabViewer.h"
#include "platform/resources/SceneViewer.h"
#include "platform/storage/PersistentStore.h"
#include "platform/storage/ProfileLock.h"
#include "startup/GameClasses.h"
#include "startup/GameOptions.h"
#include "startup/GameState.h"
#include "startup/MissionRunOptions.h"
#include "startup/MissionRunner.h"
#include "startup/RunOverrides.h"
#include "startup/StateReport.h"

using namespace gorvak;

namespace {

// The run plays a mission on its own (--mission, --events): a runner kept
// across scene loads drives it.
void AddMissionRunner(Engine& engine, MissionEvents events) {
  const MissionRunOptions& run = MissionRunOptions::Get();
  if (!run.mission && run.eventsFile.empty()) return;
  GameObject* holder = engine.world().CreateObject("MissionRunner");
  engine.world().KeepAcrossLoads(holder);
  auto* runner = holder->AddComponent<MissionRunner>();
  runner->events = std::move(events);
  runner->quit = [&engine](int code) { engine.Quit(code); };
  runner->playInput = [&engine](InputScript script) {
    if (InputSystem* input = engine.GetSystem<InputSystem>()) input->SetScript(std::move(script));
  };
}

// --from-menu: the pilot presses the interface's buttons up to the mission.
void AddMenuPilot(Engine& engine) {
  const MissionRunOptions& run = MissionRunOptions::Get();
  if (!run.fromMenu || !run.mission) return;
  GameObject* holder = engine.world().CreateObject("MenuPilot");
  engine.world().KeepAcrossLoads(holder);
  auto* pilot = holder->AddComponent<MenuPilot>();
  pilot->mission = *run.mission;
  pilot->quit = [&engine](int code) { engine.Quit(code); };
}

// --bot: the player bot plays every hero, and the mission's end ends the run.
void AddBotRun(Engine& engine) {
  if (!MissionRunOptions::Get().bot) return;
  GameObject* holder = engine.world().CreateObject("BotRun");
  engine.world().KeepAcrossLoads(holder);
  auto* bot = holder->AddComponent<BotRun>();
  // A soak run plays on after each mission.
  if (!MissionRunOptions::Get().soak) bot->quit = [&engine](int code) { engine.Quit(code); };
}

// However the run ended; an unwritable file turns the exit code to 1.
int WriteStateOut(int code) {
  const std::string& path = MissionRunOptions::Get().stateOut;
  if (path.empty()) return code;
  std::string error;
  if (StateReport::Write(path, error)) return code;
  std::cerr << "gorvak: --state-out " << path << ": cannot write: " << error << '\n';
  return 1;
}


// --replay: the recorded run's seed, mission and length stand in for the
// command line's.
std::optional<Replay> LoadReplay(const CommandLine& options) {
  if (options.replay.empty()) return std::nullopt;
  Replay replay = Replay::Load(options.replay, GORVAK_VERSION);
  MissionRunOptions& run = MissionRunOptions::Get();
  run.mission = replay.header.mission > 0 ? std::optional<std::int32_t>(replay.header.mission) : std::nullopt;
  Log::Info("[Main] Replaying " + options.replay + ": seed " + std::to_string(replay.header.seed) + ", " +
            std::to_string(replay.frames) + " frames");
  return replay;
}

// Set once the engine runs: an exception after that is a crash, not a
// failure to start.
bool gPlaying = false;

RunOptions RunOptionsOf(const CommandLine& options) {
  RunOptions run;
  run.fullScreen = options.fullScreen;
  run.size = Resolution{options.width, options.height};
  run.quality = options.quality;
  run.language = options.language;
  return run;
}

// --debug-crash, for developers: a short run so the report has a scene
// and log lines, then the fault a bad pointer would cause.
int RaiseFatalSignal(Engine& engine) {
  constexpr long kFramesFirst = 30;
  engine.Run(kFramesFirst);
  Log::Info("[Main] --debug-crash: raising SIGSEGV");
  std::raise(SIGSEGV);
  return 1;
}

int Play(const CommandLine& options, MissionEvents events) {
  std::optional<Replay> replay;
  try {
    replay = LoadReplay(options);
  } catch (const std::exception& e) {
    std::cerr << "gorvak: --replay " << e.what() << '\n';
    return 1;
  }
  if (replay && !MissionRunOptions::Get().eventsFile.empty()) {
    std::cerr << "gorvak: --replay plays the recorded input; --events would play its input a second time\n";
    return 2;
  }
  if (replay && MissionRunOptions::Get().bot) {
    std::cerr << "gorvak: --replay plays the recorded input; --bot would play the hero a second time\n";
    return 2;
  }
  if (replay && MissionRunOptions::Get().fromMenu) {
    std::cerr
        << "gorvak: --replay plays the recorded input; --from-menu would press the menu's buttons a second time\n";
    return 2;
  }
  std::ofstream recordFile;
  if (!options.record.empty()) {
    recordFile.open(options.record, std::ios::binary | std::ios::trunc);
    if (!recordFile) {
      std::cerr << "gorvak: --record " << options.record << ": cannot write there\n";
      return 1;
    }
  }
  InputRecorder recorder(recordFile);
  std::string error;
  if (!Paths::Configure(options.profileDir, error)) {
    std::cerr << "gorvak: " << error << '\n';
    return 1;
  }
  // Before the log and the store: a second game on the profile must not
  // truncate the first one's log nor write its saves.
  const ProfileLock lock(Paths::DataDir());
  if (!lock.held()) {
    std::cerr << "gorvak: " << lock.problem() << "; this game quits and leaves the profile alone.\n";
    return 1;
  }
  const std::string assets = LocateAssets(options.assetsDir);
  if (!HoldsAssets(assets)) {
    std::cerr << "gorvak: no game data in " << assets << " (name the assets folder with --assets DIR)\n";
    return 1;
  }
  Paths::SetAssetsDir(assets);
  if (!Log::OpenFile(Paths::LogFile())) Log::Warning("[Main] Cannot write the log file " + Paths::LogFile());
  CrashReport::Install(Paths::StateDir());
  CrashReport::SetDetail("seed", [seed = options.seed] { return std::to_string(seed); });
  // Every manager of the game, made before the engine and gone after it.
  GameState gameState;
  // Checked once the assets are known: the languages are files there.
  if (const std::string error = RunOverrides::Get().Set(RunOptionsOf(options)); !error.empty()) {
    std::cerr << "gorvak: " << error << '\n';
    return 2;
  }
  // After the log, so a store file that has to be moved aside is reported there.
  PersistentStore::OpenDefault();

  EngineSettings settings;
  settings.headless = options.headless;
  // Start-up places the window as stored before it is first shown; this
  // size is for a run whose start-up never gets that far.
  if (options.width > 0) {
    settings.width = options.width;
    settings.height = options.height;
  }
  settings.fullScreen = options.fullScreen.value_or(false);
  // Only a window that a player watches waits on a fatal error.
  settings.showFatalErrors = !options.headless && options.screenshot.empty();
  // A picture of frame N shows the same moment as frame N of a headless run,
  // however fast this machine draws.
  if (!options.screenshot.empty()) settings.fixedFrameStep = Backend::kFixedFrameStep;
  const long frames = replay                                                ? static_cast<long>(replay->frames)
                      : !options.screenshot.empty() && options.frames < 0 ? 1
                                                                          : options.frames;
  settings.seed = replay ? replay->header.seed : options.seed;
  Engine engine(settings);
  gPlaying = true;
  Application::SetKeepWithinDisplay(options.screenshot.empty());
  // Links open only in a window a player watches.
  LinkOpener::SetEnabled(!options.headless && options.screenshot.empty());
  Log::Info(std::string("[Main] Gorvak ") + GORVAK_VERSION + (options.headless ? " headless" : "") + ", seed " +
            std::to_string(settings.seed));
  Log::Info("[Main] Assets from " + assets);
  AddHostServices(engine);
  InputSystem* input = engine.GetSystem<InputSystem>();
  if (!options.inputScript.empty() && input) input->SetScript(InputScript::Load(options.inputScript));
  if (replay && input) input->SetScript(std::move(replay->script));
  if (!options.record.empty() && input) {
    // A run through the menu is replayed through the menu: its clicks are recorded.
    recorder.Begin({GORVAK_VERSION, settings.seed, MissionRunOptions::Get().StraightMission()});
    input->SetRecorder(&recorder);
  }
  RegisterHostClasses();
  RegisterGameClasses();
  ContentFiles::InstallTemplateLoader();
  ContentFiles::RegisterSceneFiles();
  if (!options.viewFigure.empty()) {
    StartFigureViewer(engine.world(), options.viewFigure);
  } else if (!options.viewScene.empty()) {
    if (!StartSceneViewer(engine.world(), options.viewScene)) return 1;
  } else if (!options.viewPrefab.empty()) {
    if (!StartPrefabViewer(engine.world(), options.viewPrefab)) return 1;
  } else {
    AddMissionRunner(engine, std::move(events));
    AddBotRun(engine);
    AddMenuPilot(engine);
    StartGame();
  }
  ScreenCapture* capture = engine.GetSystem<ScreenCapture>();
  if (!options.screenshot.empty() && capture) capture->RequestScreenshot(options.screenshot, frames);
  if (options.debugCrash) return RaiseFatalSignal(engine);
  int code = 0;
  try {
    code = engine.Run(frames, options.seconds);
    if (MissionRunOptions::Get().bot) code = BotRun::OutcomeOf(code);
  } catch (...) {
    WriteStateOut(1);
    throw;
  }
  code = WriteStateOut(code);
  if (!options.record.empty()) {
    recorder.Finish(Time::frameCount());
    if (!recordFile) {
      std::cerr << "gorvak: --record " << options.record << ": cannot write there\n";
      code = 1;
    }
  }
  if (!options.screenshot.empty() &&
      (!capture || capture->screenshotPending() || !capture->screenshotError().empty())) {
    std::cerr << "gorvak: no screenshot written" << (capture ? ": " + capture->screenshotError() : "") << '\n';
    code = 1;
  }
  if (options.stats) std::cout << engine.frameStats().Report() << std::flush;
  Log::Info("[Main] Quit with code " + std::to_string(code));
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const CommandLineResult parsed = ParseCommandLine(arguments, GameOptions());
  if (!parsed.error.empty()) {
    std::cerr << "gorvak: " << parsed.error << "\n\n" << CommandLineHelp(GameOptions());
    return 2;
  }
  const CommandLine& options = parsed.options;
  if (options.help) {
    std::cout << CommandLineHelp(GameOptions());
    return 0;
  }
  if (const std::string error = ApplyGameOptions(options.gameValues); !error.empty()) {
    std::cerr << "gorvak: " << error << '\n';
    return 1;
  }
  MissionRunOptions::Get().viewingScene = !options.viewScene.empty();
  MissionEvents events;
  if (!MissionRunOptions::Get().eventsFile.empty()) {
    try {
      events = MissionEvents::Load(MissionRunOptions::Get().eventsFile);
    } catch (const TextError& error) {
      std::cerr << "gorvak: --events: " << error.what() << '\n';
      return 2;
    }
  }
  if (options.version) {
    std::cout << "gorvak " << GORVAK_VERSION << '\n';
    return 0;
  }
  Log::SetLevel(options.logLevel);
  // Screenshots need no display: software OpenGL in an off-screen window,
  // unless the caller chose a video driver.
  if (!options.screenshot.empty()) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  try {
    return Play(options, std::move(events));
  } catch (const std::exception& e) {
    const std::string report = gPlaying ? CrashReport::Write(std::string("uncaught exception: ") + e.what()) : "";
    std::cerr << "gorvak: " << (report.empty() ? "cannot start: " : "stopped: ") << e.what() << '\n';
    if (!report.empty()) std::cerr << "gorvak: the report is in " << report << '\n';
    return 1;
  }
}
