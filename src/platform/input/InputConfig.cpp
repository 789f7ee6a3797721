/*
 * Turns lines of input configuration into bindings and back into text. Parse splits the text into
 * words, and ReadBinding picks a reader by the source word; that reader fills in the codes and
 * says where the options begin, which ReadOption then applies one by one. A bad word ends the
 * parse through Fail, so no half-read configuration is returned. WriteLine goes the other way with
 * the same name tables, so a new source or option has to be added on both sides.
 */
#include "platform/input/InputConfig.h"

#include <SDL.h>

#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/text/WordLines.h"

namespace gorvak {

namespace {

// Searched by name when reading and by code when writing; the first match wins, so both should be
// unique within a table.
struct NamedCode {
  const char* name;
  int code;
};

// The mouse's parts as the configuration names them.
constexpr NamedCode kMouseButtons[] = {
    {"left", SDL_BUTTON_LEFT}, {"middle", SDL_BUTTON_MIDDLE}, {"right", SDL_BUTTON_RIGHT},
    {"x1", SDL_BUTTON_X1},     {"x2", SDL_BUTTON_X2},
};
// These names share a word position with the mouse buttons, which ReadMouse tries first, so a name
// used in both tables would never reach the axis.
constexpr NamedCode kMouseAxes[] = {
    {"x", static_cast<int>(MouseAxis::X)},
    {"y", static_cast<int>(MouseAxis::Y)},
    {"wheel", static_cast<int>(MouseAxis::Wheel)},
};

int Lookup(const NamedCode* table, std::size_t size, const std::string& name) {
  for (std::size_t i = 0; i < size; ++i) {
    if (name == table[i].name) return table[i].code;
  }
  // Callers take a negative result as no match, so a table's codes must not be negative.
  return -1;
}

// Reads the words of one line after the name and the source.
struct LineReader {
  // Borrowed, not copied: the reader is made for one call and must not outlive its line.
  const WordLine& line;
  const std::string& file;

  // Marked noreturn because callers rely on it: Word indexes right after its check, and
  // ReadBinding ends without a return value.
  [[noreturn]] void Fail(const std::string& message) const { line.Fail(message); }

  const std::string& Word(std::size_t index, const char* what) const {
    if (index >= line.words.size()) Fail(std::string("missing ") + what);
    return line.words[index];
  }

  int Key(std::size_t index) const {
    const std::string& name = Word(index, "key name");
    const int code = ScancodeFromKeyName(name);
    if (code < 0) Fail("unknown key: " + name);
    return code;
  }

  int PadButton(std::size_t index) const {
    const std::string& name = Word(index, "controller button");
    const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(name.c_str());
    if (b == SDL_CONTROLLER_BUTTON_INVALID) Fail("unknown controller button: " + name);
    return static_cast<int>(b);
  }
};

// Fills the binding from the words after the source; returns the index of
// the first option word.
using SourceReader = std::size_t (*)(const LineReader&, InputBinding&);

// Word 0 is the input's name and word 1 the source, so a reader's own words start at 2. In "Jump"
// key Space invert, Space is word 2 and the options start at 3.
std::size_t ReadKey(const LineReader& r, InputBinding& b) {
  b.source = BindingSource::Key;
  b.positive = r.Key(2);
  return 3;
}

// The negative key comes first: keys Left Right makes Left the negative side and Right the
// positive one.
std::size_t ReadKeys(const LineReader& r, InputBinding& b) {
  b.source = BindingSource::KeyPair;
  b.negative = r.Key(2);
  b.positive = r.Key(3);
  return 4;
}

std::size_t ReadMouse(const LineReader& r, InputBinding& b) {
  const std::string& what = r.Word(2, "mouse button or axis");
  if (const int button = Lookup(kMouseButtons, std::size(kMouseButtons), what); button >= 0) {
    b.source = BindingSource::MouseButton;
    b.positive = button;
  } else if (const int axis = Lookup(kMouseAxes, std::size(kMouseAxes), what); axis >= 0) {
    b.source = BindingSource::MouseAxis;
    b.positive = axis;
  } else {
    r.Fail("unknown mouse button or axis: " + what);
  }
  return 3;
}

// Axis and button names share the word pad. The axis is tried first, so leftx becomes an axis
// while a falls through to the buttons; a word that is neither is reported as an unknown button.
std::size_t ReadPad(const LineReader& r, InputBinding& b) {
  const std::string& what = r.Word(2, "controller button or axis");
  const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(what.c_str());
  if (axis != SDL_CONTROLLER_AXIS_INVALID) {
    b.source = BindingSource::PadAxis;
    b.positive = static_cast<int>(axis);
  } else {
    b.source = BindingSource::PadButton;
    b.positive = r.PadButton(2);
  }
  return 3;
}

std::size_t ReadPads(const LineReader& r, InputBinding& b) {
  b.source = BindingSource::PadButtonPair;
  b.negative = r.PadButton(2);
  b.positive = r.PadButton(3);
  return 4;
}

struct SourceRow {
  const char* word;
  SourceReader read;
};
constexpr SourceRow kSources[] = {
    {"key", ReadKey}, {"keys", ReadKeys}, {"mouse", ReadMouse}, {"pad", ReadPad}, {"pads", ReadPads},
};

void ReadOption(const LineReader& r, const std::string& word, InputBinding& b) {
  if (word == "invert") {
    b.invert = true;
    return;
  }
  const std::size_t equals = word.find('=');
  if (equals == std::string::npos) r.Fail("unknown option: " + word);
  const std::string key = word.substr(0, equals);
  // For deadzone=0.2 the equals sign is at 8, so the key is the first 8 characters and the number
  // starts at 9.
  const float value = r.line.Number(std::string_view(word).substr(equals + 1));
  if (key == "deadzone") {
    // 0 is allowed but 1 is not, since a dead zone of 1 would cover the whole travel.
    if (value < 0.0f || value >= 1.0f) r.Fail("deadzone must be at least 0 and below 1: " + word);
    b.deadZone = value;
  } else if (key == "sensitivity") {
    b.sensitivity = value;
  } else {
    r.Fail("unknown option: " + word);
  }
}

InputBinding ReadBinding(const LineReader& r) {
  const std::string& sourceWord = r.Word(1, "source (key, keys, mouse, pad or pads)");
  InputBinding binding;
  for (const SourceRow& s : kSources) {
    if (sourceWord != s.word) continue;
    // The reader runs once, in the loop's first part, and its result is the first option's index.
    // For pads back start invert after a name, it returns 4 and word 4 is invert. An option given
    // twice keeps its last value.
    for (std::size_t i = s.read(r, binding); i < r.line.words.size(); ++i) ReadOption(r, r.line.words[i], binding);
    return binding;
  }
  r.Fail("unknown source: " + sourceWord + " (key, keys, mouse, pad or pads)");
}

}  // namespace

InputConfig InputConfig::Parse(std::string_view text, const std::string& file) {
  InputConfig config;
  // Lines that repeat a name add to the same input, in file order, which is how one input gets
  // several bindings. Taking word 0 relies on the splitter yielding no line without words.
  for (const WordLine& line : SplitWordLines(text, file))
    config.Named(line.words[0]).bindings.push_back(ReadLine(line));
  return config;
}

// Reads from the source word on; the name in word 0 is left to the caller.
InputBinding InputConfig::ReadLine(const WordLine& line) { return ReadBinding(LineReader{line, line.file}); }

namespace {

// A word as the line reader takes it back: quoted when it holds a blank.
std::string Word(std::string_view text) {
  // An empty word is quoted too, or it would vanish from the line and shift the words after it.
  if (text.find_first_of(" \t#") == std::string_view::npos && !text.empty()) return std::string(text);
  return "\"" + std::string(text) + "\"";
}

std::string NameOf(const NamedCode* table, std::size_t size, int code) {
  for (std::size_t i = 0; i < size; ++i) {
    if (table[i].code == code) return table[i].name;
  }
  return {};
}

// Leaves out values equal to 0, 1 and false. These must match the defaults of InputBinding, or a
// binding would change when written and read back.
std::string Options(const InputBinding& b) {
  std::string options;
  const auto number = [](float value) {
    // to_string gives six decimals, so 0.25 arrives as 0.250000 and is cut to 0.25. For 10.000000
    // the trimming stops at the point, which goes next, leaving 10 with its own zero intact.
    std::string text = std::to_string(value);
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
  };
  if (b.deadZone != 0.0f) options += " deadzone=" + number(b.deadZone);
  if (b.sensitivity != 1.0f) options += " sensitivity=" + number(b.sensitivity);
  if (b.invert) options += " invert";
  return options;
}

}  // namespace

std::string InputConfig::WriteLine(std::string_view name, const InputBinding& b) {
  // Names are always quoted, as the shipped configuration writes them.
  std::string line = "\"" + std::string(name) + "\"";
  switch (b.source) {
    // Key names pass through Word because some hold a blank, such as Left Shift; the mouse and
    // controller names are single words.
    case BindingSource::Key: line += " key " + Word(KeyNameFromScancode(b.positive)); break;
    case BindingSource::KeyPair:
      line += " keys " + Word(KeyNameFromScancode(b.negative)) + " " + Word(KeyNameFromScancode(b.positive));
      break;
    case BindingSource::MouseButton: line += " mouse " + MouseButtonName(b.positive); break;
    case BindingSource::MouseAxis: line += " mouse " + NameOf(kMouseAxes, std::size(kMouseAxes), b.positive); break;
    case BindingSource::PadButton: line += " pad " + PadButtonName(b.positive); break;
    case BindingSource::PadButtonPair:
      line += " pads " + PadButtonName(b.negative) + " " + PadButtonName(b.positive);
      break;
    case BindingSource::PadAxis:
      line += " pad ";
      // SDL returns null for an axis it does not know, and null must not be appended to a string.
      if (const char* axis = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(b.positive)))
        line += axis;
      break;
  }
  return line + Options(b);
}

// Replaces the whole list, where Parse appends; a name not seen before is added.
void InputConfig::SetBindings(const std::string& name, std::vector<InputBinding> bindings) {
  Named(name).bindings = std::move(bindings);
}

InputConfig InputConfig::Load(const std::string& path) { return Parse(ReadWholeFile(path), path); }

// The pointer leads into inputs_, so adding a new name can leave it dangling.
const NamedInput* InputConfig::Find(std::string_view name) const {
  const int index = IndexOf(name);
  return index < 0 ? nullptr : &inputs_[static_cast<std::size_t>(index)];
}

int InputConfig::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < inputs_.size(); ++i) {
    if (inputs_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Looking before adding keeps names unique, which lets IndexOf stop at its first match. The
// reference is good only until another name is added.
NamedInput& InputConfig::Named(const std::string& name) {
  const int index = IndexOf(name);
  if (index >= 0) return inputs_[static_cast<std::size_t>(index)];
  inputs_.push_back({name, {}});
  return inputs_.back();
}

std::string KeyNameFromScancode(int scancode) {
  // The range is checked before the cast to SDL's enum; a code outside it has an empty name.
  if (scancode <= SDL_SCANCODE_UNKNOWN || scancode >= SDL_NUM_SCANCODES) return {};
  return SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
}

std::string MouseButtonName(int button) { return NameOf(kMouseButtons, std::size(kMouseButtons), button); }

std::string PadButtonName(int button) {
  const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
  return name ? name : "";
}

InputDevice DeviceOf(BindingSource source) {
  switch (source) {
    case BindingSource::PadButton:
    case BindingSource::PadButtonPair:
    case BindingSource::PadAxis: return InputDevice::Controller;
    // Keys and mouse sources land here, and so would a new controller source unless it is listed
    // above.
    default: return InputDevice::KeyboardMouse;
  }
}

int ScancodeFromKeyName(std::string_view name) {
  // SDL needs a terminated string, which a string_view does not promise, hence the copy.
  const std::string text(name);
  const SDL_Scancode code = SDL_GetScancodeFromName(text.c_str());
  return code == SDL_SCANCODE_UNKNOWN ? -1 : static_cast<int>(code);
}

}  // namespace gorvak
