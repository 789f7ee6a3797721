#include "startup/WindowPlacement.h"

#include <string>
#include <vector>

#include "data/Data.h"
#include "data/UserData.h"
#include "platform/core/Log.h"
#include "startup/Options.h"
#include "startup/RunOverrides.h"

namespace gorvak {

namespace {

bool FitsOnADisplay(const DesktopArea& window) {
  for (const DesktopArea& display : Application::usableAreas()) {
    if (display.Contains(window)) return true;
  }
  return false;
}

std::string Describe(const DesktopArea& area, bool fullScreen) {
  return std::to_string(area.width) + " x " + std::to_string(area.height) + " at " + std::to_string(area.x) + ", " +
         std::to_string(area.y) + (fullScreen ? ", full screen" : ", in a window");
}

}  // namespace

void WindowPlacement::Apply() {
  const RunOptions& run = RunOverrides::Get().options();
  const Resolution size =
      run.size.width > 0 ? run.size : Resolution{Data::Get().fullScreenWidth, Data::Get().fullScreenHeight};
  const bool fullScreen = run.fullScreen.value_or(Data::Get().fullScreen);
  // The window's size first, so that leaving full screen goes back to it.
  Application::SetResolution(size.width, size.height, false);
  const Resolution placed = Application::resolution();
  const DesktopArea wanted{Data::Get().windowX, Data::Get().windowY, placed.width, placed.height};
  if (FitsOnADisplay(wanted)) {
    Application::SetWindowPosition(wanted.x, wanted.y);
  } else {
    Application::CentreWindow();
  }
  applied_ = Application::windowedArea();
  // Full screen takes the display mode of the stored size (or the nearest
  // larger one), as the settings' choice did.
  if (fullScreen) Application::SetResolution(size.width, size.height, true);
  Log::Info("[WindowPlacement] The window: " + Describe(applied_, fullScreen));
}

void WindowPlacement::ToggleFullScreen() {
  // A size the player dragged the window to is the size to come back to.
  TakeChangesIntoData();
  Options::ToggleFullScreen();
  Data::Get().fullScreen = Application::fullScreen();
  Log::Info(std::string("[WindowPlacement] Full screen ") + (Data::Get().fullScreen ? "on" : "off"));
  // A run that did not load the saved data must not overwrite it.
  if (Data::Get().loadUserData) UserData::Save();
}

bool WindowPlacement::TakeChangesIntoData() {
  const DesktopArea now = Application::windowedArea();
  bool changed = false;
  if (now.width != applied_.width || now.height != applied_.height) {
    Data::Get().fullScreenWidth = now.width;
    Data::Get().fullScreenHeight = now.height;
    changed = true;
  }
  if (now.x != applied_.x || now.y != applied_.y) {
    Data::Get().windowX = now.x;
    Data::Get().windowY = now.y;
    changed = true;
  }
  applied_ = now;
  return changed;
}

}  // namespace gorvak
