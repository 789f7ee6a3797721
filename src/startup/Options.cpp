/*
 * Turns a quality name into one QualityLevel and hands it to both the renderer and the camera, so
 * the two stay on the same level, and switches full screen on or off.
 */
#include "startup/Options.h"

#include "camera/CameraManager.h"
#include "camera/QualityLevel.h"
#include "data/Data.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/render/QualitySettings.h"

namespace gorvak {

void Options::SetVisuals() { ApplyQuality(Data::Get().quality); }

void Options::ApplyQuality(const std::string& aQuality) {
  Log::Info("[Options] SetVisuals quality: " + aQuality);
  const QualityLevel level = QualityLevel::ForSetting(aQuality);
  if (level.replaced) {
    // A save from another build, or a typing mistake in the globals: the
    // game still starts, with the default look.
    Log::Warning("[Options] Unknown quality setting! The renderer has no level for " + aQuality + "; using " +
                 QualityLevel::kDefault + ".");
  }
  // The render scale comes from the stored settings whatever aQuality is, so a quality chosen for
  // one run only still draws at the player's own scale.
  QualitySettings::SetQualityLevel(QualitySettings::Find(level.hostLevel), true);
  QualitySettings::SetRenderScale(Data::Get().renderScale);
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
