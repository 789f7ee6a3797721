#include "startup/Options.h"

#include "camera/CameraManager.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/render/QualitySettings.h"

namespace gorvak {

namespace {

std::string LevelName(const std::string& aQuality) {
  const bool web = Options::IsWebBuild() || GameData::Get().testWebGL;
  return web ? "WebGL" + aQuality : aQuality;
}

}  // namespace

bool Options::IsWebBuild() { return Data::Get().platform == "WebGL"; }

void Options::SetVisuals() {
  Log::Info("[Options] SetVisuals quality: " + Data::Get().quality);
  std::string quality = Data::Get().quality;
  int level = QualitySettings::Find(LevelName(quality));
  if (level < 0) {
    // A save from another build, or a typing mistake in the globals: the
    // game still starts, with the default look.
    Log::Warning("[Options] Unknown quality setting! " + LevelName(quality) + " is not a quality level; using " +
                 kDefaultQuality + ".");
    quality = kDefaultQuality;
    level = QualitySettings::Find(LevelName(quality));
  }
  QualitySettings::SetQualityLevel(level, true);
  CameraManager::Get().SetPostProcessingEffects(quality == "Fantastic");
  CameraManager::Get().SetCullingDistances(quality);
}

void Options::ToggleFullScreen() {
  if (Application::fullScreen()) {
    Application::SetFullScreen(false);
    return;
  }
  Application::SetResolution(Data::Get().fullScreenWidth, Data::Get().fullScreenHeight, true);
  Application::SetFullScreen(true);
}

}  // namespace gorvak
