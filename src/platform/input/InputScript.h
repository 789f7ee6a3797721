#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gorvak {

class InputSystem;

// A timeline of presses that drives a run without a player, one step a line:
//   FRAME  key-down|key-up        KEY
//   FRAME  mouse-down|mouse-up    left|middle|right|x1|x2
//   FRAME  mouse-move             DX DY
//   FRAME  pointer-at             X Y        (canvas units from the top left)
//   FRAME  click                  "Name"     (the shown object's centre)
//   FRAME  pad-connect                       (the stand-in pad)
//   FRAME  pad-down|pad-up        BUTTON     (a, b, dpup, dpleft, start, ...)
//   FRAME  pad-axis               AXIS VALUE (leftx, lefty, rightx, righty,
//                                             lefttrigger, righttrigger)
//   FRAME  button-down|button-up  "Name"     (a virtual button)
//   FRAME  axis                   "Name" VALUE  (a virtual axis)
//   FRAME  axis-clear             "Name"     (the devices drive it again)
//   FRAME  wheel                  STEPS      (the mouse wheel, up positive)
//   FRAME  type                   "text"     (typed text)
// Steps for frame N are applied at the start of frame N (the first frame is
// 1), before anything reads input, in the order they are written. Key, mouse,
// pointer and pad steps arrive as the window's events would: the devices and
// the interface's event system both see them.
class InputScript {
 public:
  enum class Action {
    KeyDown,
    KeyUp,
    MouseDown,
    MouseUp,
    MouseMove,
    PointerAt,
    Click,
    PadConnect,
    PadDown,
    PadUp,
    PadAxis,
    ButtonDown,
    ButtonUp,
    Axis,
    AxisClear,
    Wheel,
    Type
  };

  struct Step {
    std::uint64_t frame = 0;
    Action action = Action::KeyDown;
    int code = -1;  // scancode, mouse button, pad button or pad axis
    std::string name;
    float x = 0.0f;
    float y = 0.0f;
    int line = 0;  // where the script writes it, for warnings
  };

  // Faults raise TextError with the file and line.
  static InputScript Parse(std::string_view text, const std::string& file);
  static InputScript Load(const std::string& path);

  // Applies the steps due at this frame.
  void ApplyFrame(std::uint64_t frame, InputSystem& input);

  const std::vector<Step>& steps() const { return steps_; }
  bool finished() const { return next_ >= steps_.size(); }

 private:
  void Apply(const Step& step, InputSystem& input) const;

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::string file_;
};

}  // namespace gorvak
