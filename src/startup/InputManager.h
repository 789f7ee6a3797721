#pragma once

namespace gorvak {

// The pause keys. The level behaviour calls Update once per frame while it
// accepts input.
class InputManager {
 public:
  // When pausing is allowed and P, Escape or the button "Joystick Pause" was
  // released this frame: resumes the level when paused, else pauses it.
  void Update();
};

}  // namespace gorvak
