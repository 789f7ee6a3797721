/*
 * Tests the parser for input bindings, which turns lines of text into named inputs that each hold
 * a list of bindings. One test reads back the fields of every kind of source, and another feeds
 * faulty lines and compares the exact error text with its file name and line number. The last
 * loads the configuration from the assets folder and looks up the names listed there.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/core/Paths.h"
#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/text/WordLines.h"
#include "platform/input/InputConfig.h"

namespace gorvak::test {
namespace {

TEST(InputConfigTest, ReadsEveryKindOfBinding) {
  const InputConfig config = InputConfig::Parse(
      "# comment\n"
      "\"Horizontal\"  keys A D   # inline comment\n"
      "\"Horizontal\"  pad leftx deadzone=0.25 sensitivity=2 invert\n"
      "\"Mouse X\" mouse x sensitivity=0.1\n"
      "\"Fire1\" mouse left\n"
      "\"Fire1\" key \"Left Ctrl\"\n"
      "\"D-Pad Horizontal\" pads dpleft dpright\n"
      "\"Jump\" pad a\n",
      "test.txt");
  // Seven lines make five inputs, because Horizontal and Fire1 appear twice and lines with the
  // same name add to one input.
  ASSERT_EQ(config.inputs().size(), 5u);
  const NamedInput* horizontal = config.Find("Horizontal");
  ASSERT_NE(horizontal, nullptr);
  ASSERT_EQ(horizontal->bindings.size(), 2u);
  EXPECT_EQ(horizontal->bindings[0].source, BindingSource::KeyPair);
  // The first key of a pair is the negative side, the second the positive one.
  EXPECT_EQ(horizontal->bindings[0].negative, SDL_SCANCODE_A);
  EXPECT_EQ(horizontal->bindings[0].positive, SDL_SCANCODE_D);
  const InputBinding& stick = horizontal->bindings[1];
  EXPECT_EQ(stick.source, BindingSource::PadAxis);
  // A binding with a single key, button or axis keeps its code in the positive field. Which SDL
  // enumeration the number belongs to depends on the source, so the source has to be looked at
  // first.
  EXPECT_EQ(stick.positive, SDL_CONTROLLER_AXIS_LEFTX);
  EXPECT_FLOAT_EQ(stick.deadZone, 0.25f);
  EXPECT_FLOAT_EQ(stick.sensitivity, 2.0f);
  EXPECT_TRUE(stick.invert);
  EXPECT_EQ(config.Find("Mouse X")->bindings[0].source, BindingSource::MouseAxis);
  EXPECT_EQ(config.Find("Fire1")->bindings[0].positive, SDL_BUTTON_LEFT);
  // Bindings stay in the order of the text: the mouse line comes first, the key line second.
  EXPECT_EQ(config.Find("Fire1")->bindings[1].positive, SDL_SCANCODE_LCTRL);
  EXPECT_EQ(config.Find("D-Pad Horizontal")->bindings[0].negative, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_EQ(config.Find("Jump")->bindings[0].source, BindingSource::PadButton);
  // A name that was not configured gives null, so callers have to check before using the result.
  EXPECT_EQ(config.Find("Nothing"), nullptr);
}

// Each text holds a single fault. The case with a leading line break shows that empty lines count
// too, and that lines are numbered from 1. A dead zone of 1 is refused because it would leave no
// travel to read.
TEST(InputConfigTest, FaultsNameTheFileAndLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"\"Fire1\" key Nope", "in.txt:1: unknown key: Nope"},
      {"\n\"Fire1\" joystick 3", "in.txt:2: unknown source: joystick (key, keys, mouse, pad or pads)"},
      {"\"Fire1\"", "in.txt:1: missing source (key, keys, mouse, pad or pads)"},
      {"\"Horizontal\" keys A", "in.txt:1: missing key name"},
      {"\"Fire1\" mouse thumb", "in.txt:1: unknown mouse button or axis: thumb"},
      {"\"Jump\" pad z", "in.txt:1: unknown controller button: z"},
      {"\"X\" pad leftx deadzone=1", "in.txt:1: deadzone must be at least 0 and below 1: deadzone=1"},
      {"\"X\" pad leftx deadzone=lots", "in.txt:1: not a number: lots"},
      {"\"X\" pad leftx fast", "in.txt:1: unknown option: fast"},
      {"\"X pad leftx", "in.txt:1: unclosed quote"},
  };
  for (const auto& c : cases) {
    try {
      InputConfig::Parse(c.text, "in.txt");
      // Reached only if Parse returned without throwing, which would mean the faulty text was
      // taken as valid.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const TextError& e) {
      // Compares the characters of the whole message, so any change in wording has to be made here
      // as well.
      EXPECT_STREQ(e.what(), c.message) << c.text;
    }
  }
}

// The game reads these names (player input, vehicles, camera, interface);
// each must be in the shipped configuration.
TEST(InputConfigTest, TheShippedConfigurationHasEveryNameTheGameReads) {
  // Reads the real asset file, so the test depends on the assets folder being found.
  const InputConfig config = InputConfig::Load(Paths::AssetsDir() + "/Input/InputConfig.txt");
  for (const char* name :
       {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Fire1", "Fire2",
        "Fire1 Joystick Trigger", "Fire2 Joystick Trigger", "D-Pad Horizontal", "NextPrimaryWeapon",
        "PreviousPrimaryWeapon", "Use", "Jump", "Crouch", "GorvakTime", "LeftAnalogButton", "Joystick Pause",
        "Submit", "Cancel"}) {
    // Not fatal, so one run lists all the names that are missing.
    EXPECT_NE(config.Find(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace gorvak::test
