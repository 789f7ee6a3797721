#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace gorvak {

// Buttons and axes pressed by something other than a device: the on-screen
// touch controls, a test, an input script. The game reads them through the
// same names and calls as the real ones (Input::GetButton and the rest).
//
// Like the devices, it reads the same for the whole frame: what is pressed,
// released or set while a frame runs reads from the start of the next one,
// held state, axes and edges alike, so a recording that writes the change
// for that next frame plays the run back exactly. Edges are latched: a press
// (or release) counts as pressed (released) for the whole of the next
// frame, for every reader, then clears. So a tap that presses and releases a
// button within one frame still reads as pressed for exactly one frame.
class VirtualInput {
 public:
  // A change that took effect, as a recording of the run writes it.
  struct Change {
    enum class Kind { Press, Release, SetAxis, ClearAxis };
    Kind kind = Kind::Press;
    std::string name;
    float value = 0.0f;
  };

  void PressButton(std::string_view name);
  void ReleaseButton(std::string_view name);
  void SetAxis(std::string_view name, float value);
  // Forgets a virtual axis, so the devices alone drive that name again.
  void ClearAxis(std::string_view name);
  void ReleaseAll();

  // Hears every press, release and axis change that changes something.
  void SetChangeListener(std::function<void(const Change&)> listener) { listener_ = std::move(listener); }

  // What changed since the last frame becomes this frame's reading: held
  // state, axes and the latched edges.
  void BeginFrame();

  bool ButtonHeld(std::string_view name) const;
  bool ButtonPressedThisFrame(std::string_view name) const;
  bool ButtonReleasedThisFrame(std::string_view name) const;
  // The axis value, or none when nothing set this axis.
  std::optional<float> Axis(std::string_view name) const;

 private:
  struct Button {
    bool held = false;      // as read this frame
    bool heldNext = false;  // as pressed and released since: read from the next frame
    bool pressedLatched = false;
    bool releasedLatched = false;
    bool pressed = false;
    bool released = false;
  };

  const Button* FindButton(std::string_view name) const;
  void Tell(Change::Kind kind, std::string_view name, float value = 0.0f) const;

  std::map<std::string, Button, std::less<>> buttons_;
  std::map<std::string, float, std::less<>> axes_;      // as read this frame
  std::map<std::string, float, std::less<>> axesNext_;  // as set since: read from the next frame
  bool axesChanged_ = false;
  std::function<void(const Change&)> listener_;
};

}  // namespace gorvak
