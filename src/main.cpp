#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "GameClasses.h"
#include "platform/animation/FigureViewer.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/app/Paths.h"
#include "platform/config/ConfigLines.h"
#include "platform/core/Log.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/render/ScreenCapture.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/SceneViewer.h"
#include "platform/storage/PersistentStore.h"
#include "startup/GameOptions.h"
#include "startup/MissionRunner.h"
#include "startup/RunOptions.h"
#include "startup/StateReport.h"

using namespace gorvak;

namespace {

// The run plays a mission on its own (--mission, --events): a runner kept
// across scene loads drives it.
void AddMissionRunner(Engine& engine, MissionEvents events) {
  const RunOptions& run = RunOptions::Get();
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

// However the run ended; an unwritable file turns the exit code to 1.
int WriteStateOut(int code) {
  const std::string& path = RunOptions::Get().stateOut;
  if (path.empty()) return code;
  std::string error;
  if (StateReport::Write(path, error)) return code;
  std::cerr << "gorvak: --state-out " << path << ": cannot write: " << error << '\n';
  return 1;
}

int Play(const CommandLine& options, MissionEvents events) {
  std::string error;
  if (!Paths::Configure(options.profileDir, error)) {
    std::cerr << "gorvak: " << error << '\n';
    return 1;
  }
  if (!options.assetsDir.empty()) Paths::SetAssetsDir(options.assetsDir);
  if (!Log::OpenFile(Paths::LogFile())) Log::Warning("[Main] Cannot write the log file " + Paths::LogFile());
  // After the log, so a store file that has to be moved aside is reported there.
  PersistentStore::OpenDefault();

  EngineSettings settings;
  settings.headless = options.headless;
  const long frames = !options.screenshot.empty() && options.frames < 0 ? 1 : options.frames;
  settings.seed = options.seed;
  Engine engine(settings);
  Log::Info(std::string("[Main] Gorvak ") + GORVAK_VERSION + (options.headless ? " headless" : "") + ", seed " +
            std::to_string(options.seed));
  AddHostServices(engine);
  if (!options.inputScript.empty()) {
    if (InputSystem* input = engine.GetSystem<InputSystem>()) input->SetScript(InputScript::Load(options.inputScript));
  }
  RegisterHostClasses();
  RegisterGameClasses();
  ContentFiles::InstallTemplateLoader();
  ContentFiles::RegisterSceneFiles();
  if (!options.viewFigure.empty()) {
    StartFigureViewer(engine.world(), options.viewFigure);
  } else if (!options.viewScene.empty()) {
    if (!StartSceneViewer(engine.world(), options.viewScene)) return 1;
  } else {
    AddMissionRunner(engine, std::move(events));
    StartGame();
  }
  ScreenCapture* capture = engine.GetSystem<ScreenCapture>();
  if (!options.screenshot.empty() && capture) capture->RequestScreenshot(options.screenshot, frames);
  int code = 0;
  try {
    code = engine.Run(frames, options.seconds);
  } catch (...) {
    WriteStateOut(1);
    throw;
  }
  code = WriteStateOut(code);
  if (!options.screenshot.empty() && (!capture || capture->screenshotPending() || !capture->screenshotError().empty())) {
    std::cerr << "gorvak: no screenshot written" << (capture ? ": " + capture->screenshotError() : "") << '\n';
    code = 1;
  }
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
  ApplyGameOptions(options.gameValues);
  RunOptions::Get().viewingScene = !options.viewScene.empty();
  MissionEvents events;
  if (!RunOptions::Get().eventsFile.empty()) {
    try {
      events = MissionEvents::Load(RunOptions::Get().eventsFile);
    } catch (const ConfigError& error) {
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
    std::cerr << "gorvak: cannot start: " << e.what() << '\n';
    return 1;
  }
}
