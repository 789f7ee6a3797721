#pragma once

#include <cstdint>

namespace gorvak {

// The pause keys. The level behaviour calls Update once per frame while it
// accepts input.
class InputManager {
 public:
  // When pausing is allowed and P, Escape or the button "Joystick Pause" was
  // released this frame: resumes the level when paused, else pauses it. A
  // key release is acted on once, however often Update runs in the frame,
  // and not at all while a pause sub-panel is open (its own back key closes
  // it).
  void Update();

  // The interface tells when one of the pause panel's sub-panels (settings,
  // the confirmation to leave) opens and closes.
  void SetSubPanelOpen(bool open) { subPanelOpen_ = open; }

 private:
  bool subPanelOpen_ = false;
  std::uint64_t handledFrame_ = 0;
};

}  // namespace gorvak
