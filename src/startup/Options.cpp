#include "startup/Options.h"

#include "camera/CameraManager.h"
#include "camera/QualityLevel.h"
#include "data/Data.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/render/QualitySettings.h"

namespace gorvak {

void Options::SetVisuals() {
  Log::Info("[Options] SetVisuals quality: " + Data::Get().quality);
  const QualityLevel level = QualityLevel::ForSetting(Data::Get().quality);
  if (level.replaced) {
    // A save from another build, or a typing mistake in the globals: the
    // game still starts, with the default look.
    Log::Warning("[Options] Unknown quality setting! The renderer has no level for " + Data::Get().quality + "; using " +
                 QualityLevel::kDefault + ".");
  }
  QualitySettings::SetQualityLevel(QualitySettings::Find(level.hostLevel), true);
  CameraManager::Get().ApplyQuality(level);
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
