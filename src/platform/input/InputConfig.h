#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorvak {

struct WordLine;

// Where one binding of a named input takes its value from.
enum class BindingSource {
  Key,            // one key: 1 while held
  KeyPair,        // two keys: -1 and +1
  MouseButton,    // a mouse button: 1 while held
  MouseAxis,      // mouse motion or wheel of this frame
  PadButton,      // a controller button: 1 while held
  PadButtonPair,  // two controller buttons: -1 and +1
  PadAxis,        // a controller stick or trigger, -1..1 (triggers 0..1)
};

enum class MouseAxis { X = 0, Y = 1, Wheel = 2 };

// One way to drive a named input. Codes are SDL scancodes, mouse button
// numbers, MouseAxis values, or SDL game-controller buttons and axes.
struct InputBinding {
  BindingSource source = BindingSource::Key;
  int negative = -1;  // pairs only
  int positive = -1;
  // Analog values below the dead zone read 0; the rest is rescaled so the
  // value still reaches 1 at full deflection.
  float deadZone = 0.0f;
  float sensitivity = 1.0f;
  bool invert = false;
};

// A name the game reads as an axis, a button or both ("Horizontal", "Fire1").
struct NamedInput {
  std::string name;
  std::vector<InputBinding> bindings;
};

// The input configuration: every named axis and button with its bindings,
// read from a text of lines such as
//   "Horizontal"  keys  A  D
//   "Horizontal"  pad   leftx  deadzone=0.2
//   "Mouse X"     mouse x      sensitivity=0.1
// Lines with the same name add bindings to it. Faults raise TextError with
// the file and line.
class InputConfig {
 public:
  static InputConfig Parse(std::string_view text, const std::string& file);
  static InputConfig Load(const std::string& path);
  // One line's binding (its name is the line's first word); a fault raises
  // TextError with the file and line.
  static InputBinding ReadLine(const WordLine& line);
  // The line that reads back as this binding: "\"Jump\" key J".
  static std::string WriteLine(std::string_view name, const InputBinding& binding);

  const std::vector<NamedInput>& inputs() const { return inputs_; }
  // The input of that name, or none.
  const NamedInput* Find(std::string_view name) const;
  int IndexOf(std::string_view name) const;
  // The name's bindings, made anew; a name not there yet is added.
  void SetBindings(const std::string& name, std::vector<InputBinding> bindings);

 private:
  NamedInput& Named(const std::string& name);

  std::vector<NamedInput> inputs_;
};

// An SDL scancode for a key name as SDL writes it ("A", "Escape", "Left Ctrl",
// "1"); -1 for a name it does not know.
int ScancodeFromKeyName(std::string_view name);

// The names the configuration writes: SDL's key name ("J", "Left Ctrl"), the
// mouse button's ("left") and the controller button's ("a", "start"); empty
// for a code that has none.
std::string KeyNameFromScancode(int scancode);
std::string MouseButtonName(int button);
std::string PadButtonName(int button);

// Which device a binding belongs to: the keyboard and mouse, or a
// controller.
enum class InputDevice { KeyboardMouse, Controller };
InputDevice DeviceOf(BindingSource source);

}  // namespace gorvak
