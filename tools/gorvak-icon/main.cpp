// gorvak-icon: draws the game's icon with the game's own renderer: the
// hero's head and shoulders, three quarters on, before a plain backdrop.
//
//   gorvak-icon SIZE FILE     writes a SIZE by SIZE PNG to FILE
//
// desktop/make-icons.sh runs it for every size the desktop entry ships.

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "platform/animation/FigureBuilder.h"
#include "platform/app/AssetsLocation.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Paths.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ScreenCapture.h"

using namespace gorvak;

namespace {

constexpr int kSmallest = 16;
constexpr int kLargest = 1024;
// Frames to draw first, so the figure settles into its standing pose.
constexpr long kFrames = 20;

void BuildPortrait(World& world) {
  GameObject* sun = world.CreateObject("Sun");
  sun->AddComponent<Light>();
  sun->transform().SetEulerAngles({30.0f, 200.0f, 0.0f});
  LoadFigure(world, "Gorvak");
  GameObject* camera = world.CreateObject("IconCamera");
  Camera* lens = camera->AddComponent<Camera>();
  lens->fieldOfView = 30.0f;
  lens->clearFlags = CameraClear::SolidColor;
  lens->backgroundColor = Color(0.86f, 0.46f, 0.16f, 1.0f);
  camera->transform().SetPosition({0.8f, 1.75f, 1.75f});
  camera->transform().LookAt({0.0f, 1.45f, 0.0f});
}

int Draw(int size, const std::string& file) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Paths::SetAssetsDir(LocateAssets(""));
  EngineSettings settings;
  settings.headless = false;
  settings.width = size;
  settings.height = size;
  Engine engine(settings);
  AddHostServices(engine);
  RegisterHostClasses();
  BuildPortrait(engine.world());
  ScreenCapture* capture = engine.GetSystem<ScreenCapture>();
  if (!capture) return 1;
  capture->RequestScreenshot(file, kFrames);
  engine.Run(kFrames);
  if (capture->screenshotPending() || !capture->screenshotError().empty()) {
    std::cerr << "gorvak-icon: no icon written: " << capture->screenshotError() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: gorvak-icon SIZE FILE\n";
    return 2;
  }
  const int size = std::atoi(argv[1]);
  if (size < kSmallest || size > kLargest) {
    std::cerr << "gorvak-icon: SIZE runs from " << kSmallest << " to " << kLargest << '\n';
    return 2;
  }
  Log::SetLevel(LogLevel::Warning);
  try {
    return Draw(size, argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "gorvak-icon: " << e.what() << '\n';
    return 1;
  }
}
