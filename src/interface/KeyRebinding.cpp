/*
 * Swaps presses between the bindings of an input configuration. A button name leads through SlotOf
 * to a Slot, SlotSpot finds the binding that the slot stands for, and Rebind puts the new press
 * there while the old one goes to whichever binding held the new. A Spot names its binding by
 * input, index and side, so it holds only while that input's list keeps its order. Rebind edits a
 * copy and hands it over at the end, so a refused change leaves the caller's configuration as it
 * was.
 */
#include "interface/KeyRebinding.h"

#include <algorithm>

namespace gorvak {

namespace {

// What was pressed, whatever binding holds it.
enum class PressKind { Key, Mouse, Pad };
struct Press {
  PressKind kind = PressKind::Key;
  int code = -1;
  bool operator==(const Press&) const = default;
};

// A place a press sits in: a whole binding, or one side of a pair.
struct Spot {
  std::string input;
  std::size_t index = 0;
  int side = 0;
  bool operator==(const Spot&) const = default;
};

constexpr const char* kPrefix = "Rebind";
constexpr const char* kSuffix = "Button";

// The side matters only for pairs, where below 0 picks the negative code and anything else the
// positive. Sources that are neither a button nor a pair give no press.
std::optional<Press> PressOf(const InputBinding& b, int side) {
  switch (b.source) {
    case BindingSource::Key: return Press{PressKind::Key, b.positive};
    case BindingSource::MouseButton: return Press{PressKind::Mouse, b.positive};
    case BindingSource::PadButton: return Press{PressKind::Pad, b.positive};
    case BindingSource::KeyPair: return Press{PressKind::Key, side < 0 ? b.negative : b.positive};
    case BindingSource::PadButtonPair: return Press{PressKind::Pad, side < 0 ? b.negative : b.positive};
    default: return std::nullopt;
  }
}

bool IsPair(BindingSource source) { return source == BindingSource::KeyPair || source == BindingSource::PadButtonPair; }

bool IsButton(BindingSource source) {
  return source == BindingSource::Key || source == BindingSource::MouseButton || source == BindingSource::PadButton;
}

// The slot's place in the configuration: the first binding of its device
// that is a button (or, for a half, a pair).
std::optional<Spot> SlotSpot(const InputConfig& config, const KeyRebinding::Slot& slot) {
  const KeyRebinding::Action& action = KeyRebinding::Actions()[slot.action];
  const NamedInput* input = config.Find(action.input);
  if (!input) return std::nullopt;
  for (std::size_t i = 0; i < input->bindings.size(); ++i) {
    const BindingSource source = input->bindings[i].source;
    if (DeviceOf(source) != slot.device) continue;
    // A half looks only for pairs and a whole action only for single buttons. MoveForward on a
    // controller whose "Vertical" has just a stick axis therefore finds nothing.
    if (action.half != 0 ? IsPair(source) : IsButton(source)) return Spot{input->name, i, action.half};
  }
  return std::nullopt;
}

// Puts the press into the spot; false when it cannot sit there (a mouse
// button in a pair of keys).
bool Place(InputConfig& config, const Spot& spot, const Press& press) {
  // The edit is made on a copy of the list, so the refusal below leaves the configuration
  // unchanged. The spot's input must exist, because the result of Find is used unchecked.
  std::vector<InputBinding> bindings = config.Find(spot.input)->bindings;
  InputBinding& b = bindings[spot.index];
  if (spot.side == 0) {
    // A whole binding is rebuilt from defaults, which lets its source change, for example from a
    // key to a mouse button.
    InputBinding placed;
    placed.source = press.kind == PressKind::Key     ? BindingSource::Key
                    : press.kind == PressKind::Mouse ? BindingSource::MouseButton
                                                     : BindingSource::PadButton;
    placed.positive = press.code;
    b = placed;
  } else {
    // A half keeps its pair's source and its other side, so only a press of the pair's own kind
    // fits.
    const PressKind fits = b.source == BindingSource::KeyPair ? PressKind::Key : PressKind::Pad;
    if (press.kind != fits) return false;
    (spot.side < 0 ? b.negative : b.positive) = press.code;
  }
  config.SetBindings(spot.input, std::move(bindings));
  return true;
}

// Every spot of the rebindable actions' inputs on that device holding the
// press, the target itself left out.
std::vector<Spot> Holders(const InputConfig& config, InputDevice device, const Press& press, const Spot& target) {
  std::vector<std::string_view> inputs;
  for (const KeyRebinding::Action& action : KeyRebinding::Actions()) {
    // "Vertical" and "Horizontal" each serve two actions; without this check their holders would
    // be listed twice.
    if (std::find(inputs.begin(), inputs.end(), action.input) == inputs.end()) inputs.push_back(action.input);
  }
  std::vector<Spot> holders;
  for (const std::string_view name : inputs) {
    const NamedInput* input = config.Find(name);
    if (!input) continue;
    for (std::size_t i = 0; i < input->bindings.size(); ++i) {
      const InputBinding& b = input->bindings[i];
      if (DeviceOf(b.source) != device) continue;
      // Both sides of a pair are tested separately, so a press can be found in one half while the
      // other is left alone.
      for (const int side : IsPair(b.source) ? std::vector<int>{-1, 1} : std::vector<int>{0}) {
        const Spot spot{input->name, i, side};
        if (spot != target && PressOf(b, side) == press) holders.push_back(spot);
      }
    }
  }
  return holders;
}

// What a controller's buttons are called on a pad's face.
struct PadLabel {
  const char* name;
  const char* label;
};
constexpr PadLabel kPadLabels[] = {
    {"a", "A"},
    {"b", "B"},
    {"x", "X"},
    {"y", "Y"},
    {"back", "Back"},
    {"guide", "Guide"},
    {"start", "Start"},
    {"leftstick", "L3"},
    {"rightstick", "R3"},
    {"leftshoulder", "LB"},
    {"rightshoulder", "RB"},
    {"dpup", "Up"},
    {"dpdown", "Down"},
    {"dpleft", "Left"},
    {"dpright", "Right"},
};

std::string PadText(int button) {
  const std::string name = PadButtonName(button);
  for (const PadLabel& row : kPadLabels) {
    if (name == row.name) return row.label;
  }
  // A button without a row in the table is shown by its own name.
  return name;
}

std::string PressText(const Press& press) {
  switch (press.kind) {
    case PressKind::Key: return KeyNameFromScancode(press.code);
    case PressKind::Mouse: return "Mouse " + MouseButtonName(press.code);
    case PressKind::Pad: return PadText(press.code);
  }
  return "-";
}

std::optional<Press> PressOf(const InputBinding& press) { return PressOf(press, 0); }

}  // namespace

const std::vector<KeyRebinding::Action>& KeyRebinding::Actions() {
  static const std::vector<Action> kActions = {
      {"MoveForward", "Vertical", 1},
      {"MoveBack", "Vertical", -1},
      {"MoveLeft", "Horizontal", -1},
      {"MoveRight", "Horizontal", 1},
      {"Jump", "Jump", 0},
      {"Crouch", "Crouch", 0},
      {"Fire1", "Fire1", 0},
      {"Fire2", "Fire2", 0},
      {"Use", "Use", 0},
      {"GorvakTime", "GorvakTime", 0},
      {"NextPrimaryWeapon", "NextPrimaryWeapon", 0},
      {"PreviousPrimaryWeapon", "PreviousPrimaryWeapon", 0},
  };
  return kActions;
}

std::string KeyRebinding::ButtonName(const Action& action, InputDevice device) {
  return std::string(kPrefix) + std::string(action.action) + (device == InputDevice::KeyboardMouse ? "Key" : "Pad") +
         kSuffix;
}

std::optional<KeyRebinding::Slot> KeyRebinding::SlotOf(std::string_view buttonName) {
  // "RebindJumpKeyButton" gives action 4 on the keyboard and mouse. The number is an index into
  // Actions(), so a Slot is valid only for that list's current order.
  for (std::size_t i = 0; i < Actions().size(); ++i) {
    for (const InputDevice device : {InputDevice::KeyboardMouse, InputDevice::Controller}) {
      if (ButtonName(Actions()[i], device) == buttonName) return Slot{i, device};
    }
  }
  return std::nullopt;
}

bool KeyRebinding::Rebindable(const InputConfig& config, const Slot& slot) {
  // A whole action can be bound even while its slot is empty; a half needs an existing pair to sit
  // in.
  return Actions()[slot.action].half == 0 || SlotSpot(config, slot).has_value();
}

std::string KeyRebinding::SlotText(const InputConfig& config, const Slot& slot) {
  const std::optional<Spot> spot = SlotSpot(config, slot);
  if (!spot) return Rebindable(config, slot) ? "-" : "Stick";
  const std::optional<Press> press = PressOf(config.Find(spot->input)->bindings[spot->index], spot->side);
  return press ? PressText(*press) : "-";
}

bool KeyRebinding::Reserved(const InputBinding& press) {
  if (press.source == BindingSource::Key) {
    const std::string name = KeyNameFromScancode(press.positive);
    return name == "Escape" || name == "P";
  }
  return press.source == BindingSource::PadButton && PadButtonName(press.positive) == "start";
}

std::optional<std::vector<std::string>> KeyRebinding::Rebind(InputConfig& config, const Slot& slot,
                                                             const InputBinding& pressBinding) {
  const std::optional<Press> press = PressOf(pressBinding);
  // A press that PressOf cannot express is refused here, along with reserved ones and those from
  // the other device.
  if (!press || Reserved(pressBinding) || DeviceOf(pressBinding.source) != slot.device) return std::nullopt;
  const Action& action = Actions()[slot.action];
  if (!config.Find(action.input)) return std::nullopt;
  InputConfig changed = config;
  std::vector<std::string> names;
  const auto touched = [&names](const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  };
  std::optional<Spot> target = SlotSpot(changed, slot);
  if (!target && action.half != 0) return std::nullopt;
  std::optional<Press> old;
  if (target) old = PressOf(changed.Find(target->input)->bindings[target->index], target->side);
  // The empty list means the request was accepted with nothing to change, unlike nullopt, which
  // means it was refused.
  if (old == press) return names;
  // The old press goes where the new one was; a whole binding with nowhere
  // to go is dropped (from the back, so the places before it hold).
  std::vector<Spot> holders = Holders(changed, slot.device, *press, target.value_or(Spot{"", 0, 2}));
  std::vector<Spot> dropped;
  for (const Spot& holder : holders) {
    // If Jump holds Space and Crouch holds C, binding C to Jump puts Space into Crouch here and C
    // into Jump further down. An old mouse button cannot go into a key pair, so such a swap ends
    // in the refusal below.
    if (old && Place(changed, holder, *old)) {
      touched(holder.input);
    } else if (holder.side == 0) {
      // Reached only when the slot had no old press, since a whole binding accepts any kind.
      dropped.push_back(holder);
    } else {
      // A half cannot be taken out of its pair, so the whole request is refused. Earlier swaps
      // touched only the copy and vanish with it.
      return std::nullopt;
    }
  }
  std::sort(dropped.begin(), dropped.end(), [](const Spot& a, const Spot& b) { return a.index > b.index; });
  for (const Spot& spot : dropped) {
    std::vector<InputBinding> bindings = changed.Find(spot.input)->bindings;
    bindings.erase(bindings.begin() + static_cast<std::ptrdiff_t>(spot.index));
    changed.SetBindings(spot.input, std::move(bindings));
    touched(spot.input);
    // The target sits after a dropped binding of its own input: one back.
    if (target && target->input == spot.input && target->index > spot.index) --target->index;
  }
  if (target) {
    // The holders are dealt with first, but the target can still refuse, as when a mouse button is
    // meant for half of a key pair.
    if (!Place(changed, *target, *press)) return std::nullopt;
  } else {
    // An empty slot gets its press as a new binding at the end of the list, which leaves the
    // existing indexes alone. Only whole actions come here, as halves without a pair were refused
    // above.
    std::vector<InputBinding> bindings = changed.Find(action.input)->bindings;
    InputBinding added;
    added.source = pressBinding.source;
    added.positive = pressBinding.positive;
    bindings.push_back(added);
    changed.SetBindings(std::string(action.input), std::move(bindings));
  }
  touched(std::string(action.input));
  // The caller's configuration changes only here, after every step has succeeded.
  config = std::move(changed);
  return names;
}

}  // namespace gorvak
