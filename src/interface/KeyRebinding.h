#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputConfig.h"

namespace gorvak {

// The controls section's rebinding: which actions the player may bind, the
// slot of each on the keyboard and mouse and on a controller, and what a
// new binding does to the others. Moving is bound by halves ("Vertical"
// forward is its positive key); sticks and mouse axes are never rebound.
class KeyRebinding {
 public:
  struct Action {
    std::string_view action;  // the row's word: "Jump", "MoveForward"
    std::string_view input;   // the configuration's name: "Jump", "Vertical"
    int half = 0;             // 0 the whole button, -1 / +1 a half of an axis
  };
  static const std::vector<Action>& Actions();

  // "Rebind" + action + "Key" or "Pad" + "Button".
  static std::string ButtonName(const Action& action, InputDevice device);
  // The action and device a button name stands for; none for other names.
  struct Slot {
    std::size_t action = 0;
    InputDevice device = InputDevice::KeyboardMouse;
  };
  static std::optional<Slot> SlotOf(std::string_view buttonName);

  // Whether the slot can be bound at all (a controller's half of an axis is
  // the stick's, which is not rebound).
  static bool Rebindable(const InputConfig& config, const Slot& slot);
  // What the slot's label shows: "J", "Left Ctrl", "Mouse left", "A",
  // "RB", "Stick" (a half of an axis on a controller), or "-" when nothing
  // is bound there.
  static std::string SlotText(const InputConfig& config, const Slot& slot);

  // Presses that never bind: they pause and leave the game.
  static bool Reserved(const InputBinding& press);

  // Binds the press to the slot. Whatever other action had that press
  // takes the slot's old one in its place (or loses it when the slot had
  // none); the names whose bindings changed are returned. Refused (none)
  // when the press does not suit the slot or the swap cannot be made.
  static std::optional<std::vector<std::string>> Rebind(InputConfig& config, const Slot& slot,
                                                        const InputBinding& press);
};

}  // namespace gorvak
