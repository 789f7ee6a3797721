#include "platform/input/InputScript.h"

#include <algorithm>

#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/text/WordLines.h"
#include "platform/input/InputSystem.h"

namespace gorvak {

namespace {

struct ActionRow {
  const char* word;
  InputScript::Action action;
  const char* arguments;  // for the error message
  std::size_t count;      // words after the action
};

constexpr ActionRow kActions[] = {
    {"key-down", InputScript::Action::KeyDown, "KEY", 1},
    {"key-up", InputScript::Action::KeyUp, "KEY", 1},
    {"mouse-down", InputScript::Action::MouseDown, "BUTTON", 1},
    {"mouse-up", InputScript::Action::MouseUp, "BUTTON", 1},
    {"mouse-move", InputScript::Action::MouseMove, "DX DY", 2},
    {"button-down", InputScript::Action::ButtonDown, "NAME", 1},
    {"button-up", InputScript::Action::ButtonUp, "NAME", 1},
    {"axis", InputScript::Action::Axis, "NAME VALUE", 2},
    {"type", InputScript::Action::Type, "TEXT", 1},
};

constexpr const char* kMouseButtonNames[] = {"", "left", "middle", "right", "x1", "x2"};

int MouseButtonCode(const std::string& name) {
  for (int b = 1; b < static_cast<int>(std::size(kMouseButtonNames)); ++b) {
    if (name == kMouseButtonNames[b]) return b;
  }
  return -1;
}

InputScript::Step ReadStep(const WordLine& line) {
  const auto fail = [&](const std::string& message) { line.Fail(message); };
  if (line.words.size() < 2) fail("expected FRAME ACTION ...");
  InputScript::Step step;
  const int frame = line.Int(0);
  if (frame < 1) fail("frames count from 1: " + line.words[0]);
  step.frame = static_cast<std::uint64_t>(frame);
  const ActionRow* row = nullptr;
  for (const ActionRow& a : kActions) {
    if (line.words[1] == a.word) row = &a;
  }
  if (!row) fail("unknown action: " + line.words[1]);
  if (line.words.size() != 2 + row->count) fail(std::string(row->word) + " takes " + row->arguments);
  step.action = row->action;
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
      step.x = line.Number(first);
      step.y = line.Float(3);
      break;
    case InputScript::Action::ButtonDown:
    case InputScript::Action::ButtonUp:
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

void Apply(const InputScript::Step& step, InputSystem& input) {
  KeyboardMouse& km = input.keyboardMouse();
  VirtualInput& touch = input.virtualInput();
  switch (step.action) {
    case InputScript::Action::KeyDown:
      return km.PressKey(step.code);
    case InputScript::Action::KeyUp:
      return km.ReleaseKey(step.code);
    case InputScript::Action::MouseDown:
      return km.PressMouseButton(step.code);
    case InputScript::Action::MouseUp:
      return km.ReleaseMouseButton(step.code);
    case InputScript::Action::MouseMove:
      return km.MoveMouse({step.x, step.y}, km.mousePosition() + glm::vec2(step.x, -step.y));
    case InputScript::Action::ButtonDown:
      return touch.PressButton(step.name);
    case InputScript::Action::ButtonUp:
      return touch.ReleaseButton(step.name);
    case InputScript::Action::Axis:
      return touch.SetAxis(step.name, step.x);
    case InputScript::Action::Type:
      return km.TypeText(step.name);
  }
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, const std::string& file) {
  InputScript script;
  for (const WordLine& line : SplitWordLines(text, file)) script.steps_.push_back(ReadStep(line));
  std::stable_sort(script.steps_.begin(), script.steps_.end(),
                   [](const Step& a, const Step& b) { return a.frame < b.frame; });
  return script;
}

InputScript InputScript::Load(const std::string& path) { return Parse(ReadWholeFile(path), path); }

void InputScript::ApplyFrame(std::uint64_t frame, InputSystem& input) {
  // Steps for frames already gone (a script started late) still happen, in
  // order, rather than being lost.
  while (next_ < steps_.size() && steps_[next_].frame <= frame) Apply(steps_[next_++], input);
}

}  // namespace gorvak
