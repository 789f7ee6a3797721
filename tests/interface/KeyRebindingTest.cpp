// Rebinding on the shipped configuration: a press takes a slot, whatever
// held it takes the slot's old press, and the reserved presses never bind.

#include <gtest/gtest.h>

#include <optional>

#include "interface/KeyRebinding.h"
#include "platform/core/Paths.h"
#include "platform/input/InputConfig.h"

namespace gorvak::test {
namespace {

using Strings = std::vector<std::string>;

// Loads the shipped file anew on each call, so whatever a case rebinds is gone when the next case
// starts.
InputConfig Shipped() { return InputConfig::Load(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/Input/InputConfig.txt"); }

// Turns a button name into its slot. An unknown name throws with the name in the message, so a
// typo in a table ends the test with its cause instead of reading an empty optional.
KeyRebinding::Slot SlotOf(const char* button) {
  const std::optional<KeyRebinding::Slot> slot = KeyRebinding::SlotOf(button);
  if (!slot) throw std::runtime_error(std::string("no slot ") + button);
  return *slot;
}

// A press on the keyboard. `positive` carries the scancode here; for the mouse and the pad below
// the same field carries a button number, so `source` decides how it is read.
InputBinding Key(const char* name) {
  InputBinding b;
  b.source = BindingSource::Key;
  b.positive = ScancodeFromKeyName(name);
  return b;
}

// Buttons go by number: the table expects 3 to read back as "Mouse right".
InputBinding Mouse(int button) {
  InputBinding b;
  b.source = BindingSource::MouseButton;
  b.positive = button;
  return b;
}

// Buttons go by number here too: in the table 1 reads back as "B", 9 as "LB", and 6 is the
// reserved start button.
InputBinding Pad(int button) {
  InputBinding b;
  b.source = BindingSource::PadButton;
  b.positive = button;
  return b;
}

// The slot's text as KeyRebinding words it, such as "Space" or "Mouse left"; a slot left without a
// press reads "-".
std::string ButtonText(const InputConfig& config, const char* button) {
  return KeyRebinding::SlotText(config, SlotOf(button));
}

// One press offered to one slot of the shipped configuration, with the state expected afterwards.
struct RebindCase {
  const char* name;
  const char* button;
  InputBinding press;
  // Slot texts afterwards, and the names changed (none: refused).
  std::vector<std::pair<const char*, const char*>> texts;
  // An empty list is not the same as no value: it means the press was accepted but nothing
  // changed. The order counts, with the name that lost the press before the one that took it; a
  // swap inside one axis names that axis once.
  std::optional<Strings> changed;
};

// Jump starts on Space and Crouch on C, so putting Jump on C must leave Crouch on Space. The swap
// has to work both ways: W cannot go to Fire1, because Fire1's left mouse button would then have
// to become half of the Vertical axis, and the whole rebinding is refused. Where the taking slot
// was empty, as with Fire1 on the pad, the old holder ends up with nothing and reads "-".
TEST(KeyRebindingTest, APressTakesTheSlotAndSwapsWithWhoeverHadIt) {
  const RebindCase cases[] = {
      {"Jump on J", "RebindJumpKeyButton", Key("J"), {{"RebindJumpKeyButton", "J"}}, Strings{"Jump"}},
      {"Jump on Crouch's C swaps",
       "RebindJumpKeyButton",
       Key("C"),
       {{"RebindJumpKeyButton", "C"}, {"RebindCrouchKeyButton", "Space"}},
       Strings{"Crouch", "Jump"}},
      {"forward on back's S swaps inside the axis",
       "RebindMoveForwardKeyButton",
       Key("S"),
       {{"RebindMoveForwardKeyButton", "S"}, {"RebindMoveBackKeyButton", "W"}},
       Strings{"Vertical"}},
      {"left on Use's F",
       "RebindMoveLeftKeyButton",
       Key("F"),
       {{"RebindMoveLeftKeyButton", "F"}, {"RebindUseKeyButton", "A"}},
       Strings{"Use", "Horizontal"}},
      {"fire on the right mouse button swaps with throwing",
       "RebindFire1KeyButton",
       Mouse(3),
       {{"RebindFire1KeyButton", "Mouse right"}, {"RebindFire2KeyButton", "Mouse left"}},
       Strings{"Fire2", "Fire1"}},
      {"the same press again changes nothing",
       "RebindJumpKeyButton",
       Key("Space"),
       {{"RebindJumpKeyButton", "Space"}},
       Strings{}},
      {"a pad button on the pad slot swaps",
       "RebindJumpPadButton",
       Pad(1),
       {{"RebindJumpPadButton", "B"}, {"RebindCrouchPadButton", "A"}},
       Strings{"Crouch", "Jump"}},
      {"a pad slot with nothing yet takes it",
       "RebindFire1PadButton",
       Pad(9),
       {{"RebindFire1PadButton", "LB"}, {"RebindPreviousPrimaryWeaponPadButton", "-"}},
       Strings{"PreviousPrimaryWeapon", "Fire1"}},
      {"Escape is reserved", "RebindJumpKeyButton", Key("Escape"), {{"RebindJumpKeyButton", "Space"}}, std::nullopt},
      {"P is reserved", "RebindUseKeyButton", Key("P"), {{"RebindUseKeyButton", "F"}}, std::nullopt},
      {"the pad's start is reserved", "RebindJumpPadButton", Pad(6), {{"RebindJumpPadButton", "A"}}, std::nullopt},
      {"a mouse button cannot be half an axis",
       "RebindMoveForwardKeyButton",
       Mouse(1),
       {{"RebindMoveForwardKeyButton", "W"}},
       std::nullopt},
      {"a key never takes a pad slot", "RebindJumpPadButton", Key("J"), {{"RebindJumpPadButton", "A"}}, std::nullopt},
      {"a half's old key cannot go where a mouse button was",
       "RebindFire1KeyButton",
       Key("W"),
       {{"RebindFire1KeyButton", "Mouse left"}, {"RebindMoveForwardKeyButton", "W"}},
       std::nullopt},
  };
  for (const RebindCase& c : cases) {
    SCOPED_TRACE(c.name);
    InputConfig config = Shipped();
    // Kept untouched, because Rebind edits the configuration it is given in place.
    const InputConfig before = config;
    const auto changed = KeyRebinding::Rebind(config, SlotOf(c.button), c.press);
    // Stops the test on a mismatch, since the next check reads both optionals and would otherwise
    // reach into an empty expected list.
    ASSERT_EQ(changed.has_value(), c.changed.has_value());
    if (changed) {
      EXPECT_EQ(*changed, *c.changed);
    }
    for (const auto& [button, text] : c.texts) EXPECT_EQ(ButtonText(config, button), text) << button;
    if (!changed) {
      // A refusal must not leave half a swap behind, so Crouch's key is compared too, even though
      // the refused rows do not list it.
      EXPECT_EQ(ButtonText(config, "RebindCrouchKeyButton"), ButtonText(before, "RebindCrouchKeyButton"));
    }
  }
}

// A stick half still has a slot and a text to show, but Rebindable turns it down. The second half
// walks the actions on both devices and checks the generated button names.
TEST(KeyRebindingTest, TheStickHalvesHaveNoPadSlotAndEveryNameIsFreeOfTheChoiceWords) {
  const InputConfig config = Shipped();
  EXPECT_FALSE(KeyRebinding::Rebindable(config, SlotOf("RebindMoveForwardPadButton")));
  EXPECT_EQ(ButtonText(config, "RebindMoveForwardPadButton"), "Stick");
  EXPECT_TRUE(KeyRebinding::Rebindable(config, SlotOf("RebindJumpPadButton")));
  const char* const words[] = {"MusicVolume", "SoundVolume", "FullscreenResolution", "EffectsQuality",
                               "MouseSensitivity"};
  for (const KeyRebinding::Action& action : KeyRebinding::Actions()) {
    for (const InputDevice device : {InputDevice::KeyboardMouse, InputDevice::Controller}) {
      const std::string name = KeyRebinding::ButtonName(action, device);
      // Looks for the word anywhere in the name, so a name that merely contains "SoundVolume"
      // fails as well.
      for (const char* word : words) EXPECT_EQ(name.find(word), std::string::npos) << name;
      // The generated name must lead back to a slot; which slot it is goes unchecked here.
      ASSERT_TRUE(KeyRebinding::SlotOf(name)) << name;
    }
  }
  // Without "Key" or "Pad" before "Button" the name does not say which device it means, so it has
  // no slot.
  EXPECT_FALSE(KeyRebinding::SlotOf("RebindJumpButton"));
}

}  // namespace
}  // namespace gorvak::test
