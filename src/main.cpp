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
#include "platform/core/Log.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"

using namespace gorvak;

namespace {

int Play(const CommandLine& options) {
  std::string error;
  if (!Paths::Configure(options.profileDir, error)) {
    std::cerr << "gorvak: " << error << '\n';
    return 1;
  }
  if (!options.assetsDir.empty()) Paths::SetAssetsDir(options.assetsDir);
  if (!Log::OpenFile(Paths::LogFile())) Log::Warning("[Main] Cannot write the log file " + Paths::LogFile());

  EngineSettings settings;
  settings.headless = options.headless;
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
  if (options.viewFigure.empty()) {
    StartGame();
  } else {
    StartFigureViewer(engine.world(), options.viewFigure);
  }
  const int code = engine.Run(options.frames, options.seconds);
  Log::Info("[Main] Quit with code " + std::to_string(code));
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const CommandLineResult parsed = ParseCommandLine(arguments);
  if (!parsed.error.empty()) {
    std::cerr << "gorvak: " << parsed.error << "\n\n" << CommandLineHelp();
    return 2;
  }
  const CommandLine& options = parsed.options;
  if (options.help) {
    std::cout << CommandLineHelp();
    return 0;
  }
  if (options.version) {
    std::cout << "gorvak " << GORVAK_VERSION << '\n';
    return 0;
  }
  Log::SetLevel(options.logLevel);
  try {
    return Play(options);
  } catch (const std::exception& e) {
    std::cerr << "gorvak: cannot start: " << e.what() << '\n';
    return 1;
  }
}
