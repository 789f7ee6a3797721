#pragma once

#include "data/ServiceSlot.h"
#include "platform/app/Application.h"

namespace gorvak {

// The window as the player left it. Its size, place and mode are the
// save-listed globals "FullScreenWidth", "FullScreenHeight", "WindowX",
// "WindowY" and "FullScreen"; the command line can override the size and
// mode for one run (RunOverrides).
class WindowPlacement {
 public:
  static WindowPlacement& Get() { return ServiceSlot<WindowPlacement>::Get(); }

  // At start-up, after the saved data: the window takes the stored size or
  // this run's (never more than the display's usable area), the stored
  // place when the window still fits on a display there (else it is
  // centred), and full screen in the display mode of that size (or the
  // nearest larger one) when "FullScreen" is set or this run asks.
  void Apply();

  // F11 and Alt+Enter: Options::ToggleFullScreen; "FullScreen" is stored.
  void ToggleFullScreen();

  // What the player changed of the window by hand since start-up (its size
  // or place out of full screen) into the globals mirror. What start-up
  // applied, this run's overrides included, is never taken. True when
  // something changed.
  bool TakeChangesIntoData();

  // What start-up applied, out of full screen (tests).
  const DesktopArea& applied() const { return applied_; }

 private:
  DesktopArea applied_;
};

}  // namespace gorvak
