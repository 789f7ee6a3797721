#pragma once

#include <string>

namespace gorvak {

// What the main loop needs of the machine it runs on: a window with its
// events and a clock, or nothing at all in a headless run.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool IsHeadless() const = 0;
  // Handles the window's pending events; false once the player closed it.
  virtual bool PumpEvents() = 0;
  // Real seconds since the backend started.
  virtual double Now() = 0;
  // The step of the coming frame in real seconds.
  virtual float NextFrameStep() = 0;
  virtual void BeginDraw() {}
  virtual void Present() {}
  // Shows an error the game cannot go on from and returns once the player
  // has closed it; headless there is no one to show it to.
  virtual void ShowFatalError(const std::string&) {}
};

}  // namespace gorvak
