#include "platform/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/text/WordLines.h"

namespace gorvak {

namespace {

struct ActionRow {
  const char* word;
  InputScript::Action action;
  const char* arguments;  // for the error message
  std::size_t count;      // words after the action
};

// A new action needs a row here, a case in ReadStep if it takes arguments, and a case in Apply.
// Row order does not matter as long as the words differ.
constexpr ActionRow kActions[] = {
    {"key-down", InputScript::Action::KeyDown, "KEY", 1},
    {"key-up", InputScript::Action::KeyUp, "KEY", 1},
    {"mouse-down", InputScript::Action::MouseDown, "BUTTON", 1},
    {"mouse-up", InputScript::Action::MouseUp, "BUTTON", 1},
    {"mouse-move", InputScript::Action::MouseMove, "DX DY", 2},
    {"pointer-at", InputScript::Action::PointerAt, "X Y", 2},
    {"click", InputScript::Action::Click, "NAME", 1},
    {"pad-connect", InputScript::Action::PadConnect, "nothing", 0},
    {"pad-down", InputScript::Action::PadDown, "BUTTON", 1},
    {"pad-up", InputScript::Action::PadUp, "BUTTON", 1},
    {"pad-axis", InputScript::Action::PadAxis, "AXIS VALUE", 2},
    {"button-down", InputScript::Action::ButtonDown, "NAME", 1},
    {"button-up", InputScript::Action::ButtonUp, "NAME", 1},
    {"axis", InputScript::Action::Axis, "NAME VALUE", 2},
    {"axis-clear", InputScript::Action::AxisClear, "NAME", 1},
    {"wheel", InputScript::Action::Wheel, "STEPS", 1},
    {"type", InputScript::Action::Type, "TEXT", 1},
};

// The index is SDL's button number, so left is 1 and x2 is 5; the first entry fills index 0, which
// is no button.
constexpr const char* kMouseButtonNames[] = {"", "left", "middle", "right", "x1", "x2"};

int MouseButtonCode(const std::string& name) {
  // Starts at 1 so that an empty word cannot match the filler entry and come back as button 0.
  for (int b = 1; b < static_cast<int>(std::size(kMouseButtonNames)); ++b) {
    if (name == kMouseButtonNames[b]) return b;
  }
  return -1;
}

InputScript::Step ReadStep(const WordLine& line) {
  // The checks below rely on Fail not returning: row, for one, is dereferenced straight after its
  // null check.
  const auto fail = [&](const std::string& message) { line.Fail(message); };
  if (line.words.size() < 2) fail("expected FRAME ACTION ...");
  InputScript::Step step;
  const int frame = line.Int(0);
  // Tested while still signed: a negative number cast to the unsigned frame would become a huge
  // one that never falls due.
  if (frame < 1) fail("frames count from 1: " + line.words[0]);
  step.frame = static_cast<std::uint64_t>(frame);
  const ActionRow* row = nullptr;
  for (const ActionRow& a : kActions) {
    if (line.words[1] == a.word) row = &a;
  }
  if (!row) fail("unknown action: " + line.words[1]);
  // The frame and the action are the 2: "12 pad-axis leftx 0.5" has four words, which is 2 + 2.
  // This also guarantees that words 2 and 3 exist where the cases below read them.
  if (line.words.size() != 2 + row->count) fail(std::string(row->word) + " takes " + row->arguments);
  step.action = row->action;
  step.line = line.number;
  // pad-connect has no third word, so words[2] must not be touched for it.
  if (row->count == 0) return step;
  const std::string& first = line.words[2];
  switch (step.action) {
    case InputScript::Action::KeyDown:
    case InputScript::Action::KeyUp:
      step.code = ScancodeFromKeyName(first);
      if (step.code < 0) fail("unknown key: " + first);
      break;
    case InputScript::Action::MouseDown:
    case InputScript::Action::MouseUp:
      step.code = MouseButtonCode(first);
      if (step.code < 0) fail("unknown mouse button: " + first);
      break;
    case InputScript::Action::MouseMove:
    case InputScript::Action::PointerAt:
      step.x = line.Number(first);
      step.y = line.Float(3);
      break;
    case InputScript::Action::PadDown:
    case InputScript::Action::PadUp:
      // SDL answers -1 for a name it does not know, for buttons and axes alike, so the test below
      // zero covers both.
      step.code = SDL_GameControllerGetButtonFromString(first.c_str());
      if (step.code < 0) fail("unknown pad button: " + first + " (a, b, x, y, back, start, leftshoulder, dpup, ...)");
      break;
    case InputScript::Action::PadAxis:
      step.code = SDL_GameControllerGetAxisFromString(first.c_str());
      if (step.code < 0) fail("unknown pad axis: " + first + " (leftx, lefty, rightx, righty, lefttrigger, righttrigger)");
      step.x = line.Float(3);
      if (step.x < -1.0f || step.x > 1.0f) fail("a pad axis reads from -1 to 1: " + line.words[3]);
      break;
    case InputScript::Action::Wheel:
      step.x = line.Number(first);
      break;
    case InputScript::Action::PadConnect: break;
    case InputScript::Action::Click:
    case InputScript::Action::ButtonDown:
    case InputScript::Action::ButtonUp:
    case InputScript::Action::AxisClear:
    case InputScript::Action::Type:
      step.name = first;
      break;
    case InputScript::Action::Axis:
      step.name = first;
      step.x = line.Float(3);
      break;
  }
  return step;
}

// The repeat field stays 0, so HandleEvent takes a scripted key-down as a fresh press. The key
// symbol follows the current keyboard layout, for listeners that read it instead of the scancode.
SDL_Event KeyEvent(int scancode, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
  event.key.keysym.sym = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode));
  return event;
}

// The pointer to a window pixel (y from the top); the motion counts up.
void MoveTo(InputSystem& input, const glm::vec2& from, const glm::vec2& to) {
  // From (100, 200) to (130, 180) the motion is (30, 20): right and up are both positive.
  input.DeliverScriptedMotion(glm::vec2(to.x - from.x, from.y - to.y), to);
}

SDL_Event PadEvent(Uint32 type, int button) {
  SDL_Event event{};
  event.type = type;
  // Device and button events use different members of SDL's event union, so just the matching one
  // is filled. The button number is not read when connecting.
  if (type == SDL_CONTROLLERDEVICEADDED) {
    event.cdevice.which = GameControllers::kStandInId;
  } else {
    event.cbutton.which = GameControllers::kStandInId;
    event.cbutton.button = static_cast<Uint8>(button);
    event.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  }
  return event;
}

// A pad button pressed before the stand-in pad is connected would do nothing.
void CheckPadConnectedFirst(const std::vector<InputScript::Step>& steps, const std::string& file) {
  bool connected = false;
  for (const InputScript::Step& step : steps) {
    // The list is already sorted here, so a pad-connect for frame 2 passes even when it is written
    // below a pad-down for frame 5.
    if (step.action == InputScript::Action::PadConnect) connected = true;
    const bool pad = step.action == InputScript::Action::PadDown || step.action == InputScript::Action::PadUp ||
                     step.action == InputScript::Action::PadAxis;
    if (pad && !connected)
      throw TextError(file, step.line, "a pad step before pad-connect: the stand-in pad is not there yet");
  }
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, const std::string& file) {
  InputScript script;
  script.file_ = file;
  for (const WordLine& line : SplitWordLines(text, file)) script.steps_.push_back(ReadStep(line));
  // The sort must be stable: steps of one frame, such as a key-down and its key-up, have to keep
  // their written order.
  std::stable_sort(script.steps_.begin(), script.steps_.end(),
                   [](const Step& a, const Step& b) { return a.frame < b.frame; });
  CheckPadConnectedFirst(script.steps_, file);
  return script;
}

void InputScript::Apply(const Step& step, InputSystem& input) const {
  KeyboardMouse& km = input.keyboardMouse();
  VirtualInput& touch = input.virtualInput();
  // Taken anew for each step, so a second move in the same frame starts from where the first one
  // left the pointer.
  const glm::vec2 pointer = km.mousePosition();
  switch (step.action) {
    case Action::KeyDown:
    case Action::KeyUp: return input.DeliverScripted(KeyEvent(step.code, step.action == Action::KeyDown));
    case Action::MouseDown:
    case Action::MouseUp:
      return input.DeliverScriptedMouseButton(step.code, step.action == Action::MouseDown);
    // With the pointer at (100, 100), "mouse-move 5 10" aims at (105, 90), and MoveTo turns that
    // back into a motion of (5, 10).
    case Action::MouseMove:
      // DY counts upward, as the look axes read it; the window counts down.
      return MoveTo(input, pointer, pointer + glm::vec2(step.x, -step.y));
    // With no pointer targets set there is no canvas to convert from, and the point is taken as a
    // window pixel.
    case Action::PointerAt: {
      const PointerTargets* targets = input.pointerTargets();
      const glm::vec2 canvasPoint(step.x, step.y);
      return MoveTo(input, pointer, targets ? targets->CanvasToPixel(canvasPoint) : canvasPoint);
    }
    // Whether the object is shown is known only now, so a miss is a warning with the script's line
    // and the run goes on, unlike a parse fault.
    case Action::Click:
      if (!input.ClickShown(step.name)) {
        Log::Warning("[InputScript] " + file_ + ":" + std::to_string(step.line) + ": click \"" + step.name +
                     "\": nothing of that name is shown");
      }
      return;
    case Action::PadConnect: return input.DeliverScripted(PadEvent(SDL_CONTROLLERDEVICEADDED, -1));
    case Action::PadDown: return input.DeliverScripted(PadEvent(SDL_CONTROLLERBUTTONDOWN, step.code));
    case Action::PadUp: return input.DeliverScripted(PadEvent(SDL_CONTROLLERBUTTONUP, step.code));
    case Action::PadAxis: return input.controllers().SetStandInAxis(step.code, step.x);
    case Action::ButtonDown: return touch.PressButton(step.name);
    case Action::ButtonUp: return touch.ReleaseButton(step.name);
    case Action::Axis: return touch.SetAxis(step.name, step.x);
    case Action::AxisClear: return touch.ClearAxis(step.name);
    case Action::Wheel: return input.DeliverScriptedWheel(step.x);
    case Action::Type: return input.DeliverScriptedText(step.name);
  }
}

InputScript InputScript::Load(const std::string& path) { return Parse(ReadWholeFile(path), path); }

// With steps at frames 1, 3, 3 and 5, a first call for frame 3 applies three of them and leaves
// the cursor on the last. A repeated call for frame 3 then does nothing.
void InputScript::ApplyFrame(std::uint64_t frame, InputSystem& input) {
  // Steps for frames already gone (a script started late) still happen, in
  // order, rather than being lost.
  while (next_ < steps_.size() && steps_[next_].frame <= frame) Apply(steps_[next_++], input);
}

}  // namespace gorvak
