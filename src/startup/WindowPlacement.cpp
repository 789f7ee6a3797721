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

DesktopArea& Applied() {
  static DesktopArea area;
  return area;
}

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
  const RunOptions& run = RunOverrides::Get();
  const Resolution size = run.size.width > 0 ? run.size : Resolution{Data::fullScreenWidth, Data::fullScreenHeight};
  const bool fullScreen = run.fullScreen.value_or(Data::fullScreen);
  // The window's size first, so that leaving full screen goes back to it.
  Application::SetResolution(size.width, size.height, false);
  const Resolution placed = Application::resolution();
  const DesktopArea wanted{Data::windowX, Data::windowY, placed.width, placed.height};
  if (FitsOnADisplay(wanted)) {
    Application::SetWindowPosition(wanted.x, wanted.y);
  } else {
    Application::CentreWindow();
  }
  Applied() = Application::windowedArea();
  if (fullScreen) Application::SetFullScreen(true);
  Log::Info("[WindowPlacement] The window: " + Describe(Applied(), fullScreen));
}

void WindowPlacement::ToggleFullScreen() {
  // A size the player dragged the window to is the size to come back to.
  TakeChangesIntoData();
  Options::ToggleFullScreen();
  Data::fullScreen = Application::fullScreen();
  Log::Info(std::string("[WindowPlacement] Full screen ") + (Data::fullScreen ? "on" : "off"));
  // A run that did not load the saved data must not overwrite it.
  if (Data::loadUserData) UserData::Save();
}

bool WindowPlacement::TakeChangesIntoData() {
  const DesktopArea now = Application::windowedArea();
  DesktopArea& applied = Applied();
  bool changed = false;
  if (now.width != applied.width || now.height != applied.height) {
    Data::fullScreenWidth = now.width;
    Data::fullScreenHeight = now.height;
    changed = true;
  }
  if (now.x != applied.x || now.y != applied.y) {
    Data::windowX = now.x;
    Data::windowY = now.y;
    changed = true;
  }
  applied = now;
  return changed;
}

DesktopArea WindowPlacement::applied() { return Applied(); }

void WindowPlacement::Reset() { Applied() = DesktopArea{}; }

}  // namespace gorvak
