#include "platform/input/InputRecorder.h"

#include <cstdio>

#include <SDL.h>

#include "platform/input/InputConfig.h"

namespace gorvak {

namespace {

// Nine significant digits give every float back exactly.
std::string Exact(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

// A name as one word of the script; a quote cannot be written inside one.
std::string Quoted(std::string_view name) {
  std::string word = "\"";
  for (const char c : name) {
    if (c != '"' && c != '\n') word += c;
  }
  return word + '"';
}

}  // namespace

void InputRecorder::Begin(const ReplayHeader& header) { out_ << ReplayHeaderLine(header) << '\n'; }

void InputRecorder::Finish(std::uint64_t frames) {
  if (finished_) return;
  finished_ = true;
  // Pressed in the run's last frame for a frame it never had: left out.
  if (heldFrame_ <= frames) out_ << held_;
  held_.clear();
  out_ << ReplayEndLine(frames) << '\n' << std::flush;
}

// The steps of the newest frame wait until a later frame's come: only then
// is it sure that the run had that frame. What the game lets go of while it
// shuts down, after the end line, is no input of the run.
void InputRecorder::Step(std::uint64_t frame, const std::string& text) {
  if (finished_) return;
  if (frame != heldFrame_) {
    out_ << held_;
    held_.clear();
    heldFrame_ = frame;
  }
  held_ += std::to_string(frame) + ' ' + text + '\n';
}

void InputRecorder::Key(std::uint64_t frame, int scancode, bool down) {
  const std::string name = KeyNameFromScancode(scancode);
  if (!name.empty()) Step(frame, std::string(down ? "key-down " : "key-up ") + Quoted(name));
}

void InputRecorder::MouseButton(std::uint64_t frame, int button, bool down) {
  const std::string name = MouseButtonName(button);
  if (!name.empty()) Step(frame, std::string(down ? "mouse-down " : "mouse-up ") + name);
}

void InputRecorder::Motion(std::uint64_t frame, glm::vec2 delta) {
  if (delta.x != 0.0f || delta.y != 0.0f) Step(frame, "mouse-move " + Exact(delta.x) + " " + Exact(delta.y));
}

void InputRecorder::Wheel(std::uint64_t frame, float steps) {
  if (steps != 0.0f) Step(frame, "wheel " + Exact(steps));
}

void InputRecorder::Text(std::uint64_t frame, std::string_view text) {
  if (!text.empty()) Step(frame, "type " + Quoted(text));
}

void InputRecorder::Virtual(std::uint64_t frame, const VirtualInput::Change& change) {
  using Kind = VirtualInput::Change::Kind;
  switch (change.kind) {
    case Kind::Press: return Step(frame, "button-down " + Quoted(change.name));
    case Kind::Release: return Step(frame, "button-up " + Quoted(change.name));
    case Kind::SetAxis: return Step(frame, "axis " + Quoted(change.name) + " " + Exact(change.value));
    case Kind::ClearAxis: return Step(frame, "axis-clear " + Quoted(change.name));
  }
}

void InputRecorder::Controllers(std::uint64_t frame, const GameControllers& pads) {
  if (!padConnected_) {
    if (pads.count() == 0) return;
    padConnected_ = true;
    Step(frame, "pad-connect");
  }
  for (int b = 0; b < GameControllers::kButtonCount; ++b) {
    const bool held = pads.ButtonHeld(b);
    if (held == padHeld_[static_cast<std::size_t>(b)]) continue;
    padHeld_[static_cast<std::size_t>(b)] = held;
    const std::string name = PadButtonName(b);
    if (!name.empty()) Step(frame, std::string(held ? "pad-down " : "pad-up ") + name);
  }
  for (int a = 0; a < GameControllers::kAxisCount; ++a) {
    const float value = pads.AxisValue(a);
    if (value == padAxes_[static_cast<std::size_t>(a)]) continue;
    padAxes_[static_cast<std::size_t>(a)] = value;
    const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(a));
    if (name) Step(frame, std::string("pad-axis ") + name + " " + Exact(value));
  }
}

}  // namespace gorvak
