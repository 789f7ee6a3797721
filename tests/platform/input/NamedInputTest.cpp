/*
 * Tests how keys, mouse, virtual buttons and window events become named axes and buttons. Each
 * test changes the state of a device, steps the engine once so that the change is taken up, and
 * then reads the names through the static input calls. Values hold still between steps, so a press
 * made after a step shows only in the next one. Down and up edges last a single frame, while the
 * held state lasts until release.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdio>

#include "InputTestFixture.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"

namespace gorvak::test {
namespace {

// Horizontal and Fire1 have two bindings each, which the tests use to see how bindings for one
// name combine.
constexpr const char* kNamedBindings =
    "\"Horizontal\" keys A D\n"
    "\"Horizontal\" keys Left Right\n"
    "\"Fire1\" key \"Left Ctrl\"\n"
    "\"Fire1\" mouse left\n"
    "\"Mouse X\" mouse x sensitivity=0.1\n"
    "\"Mouse Y\" mouse y sensitivity=0.1\n"
    "\"Use\" key F\n";

class NamedInputTest : public InputFixture {
 protected:
  void SetUp() override { Start(kNamedBindings); }
};

TEST_F(NamedInputTest, KeyPairsGiveTheAxisValue) {
  // A and D together cancel to 0, yet the name still reads as held. With A and Right the two pairs
  // give -1 and +1, equally strong, and the pair listed first decides.
  const struct {
    std::vector<const char*> held;
    float value;
  } cases[] = {
      {{}, 0.0f}, {{"D"}, 1.0f}, {{"A"}, -1.0f}, {{"A", "D"}, 0.0f}, {{"Left"}, -1.0f}, {{"A", "Right"}, -1.0f},
  };
  for (const auto& c : cases) {
    for (const char* key : c.held) Press(key);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.value) << c.held.size();
    EXPECT_EQ(Input::GetButton("Horizontal"), !c.held.empty());
    // Releasing and stepping again brings the service back to idle, so no key carries over into
    // the next case.
    for (const char* key : c.held) Release(key);
    Step();
  }
}

TEST_F(NamedInputTest, EdgesLastOneFrameAndHeldLastAsLongAsTheKey) {
  Press("Left Ctrl");
  Step();
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  EXPECT_TRUE(Input::GetButton("Fire1"));
  EXPECT_FALSE(Input::GetButtonUp("Fire1"));
  Step();
  EXPECT_FALSE(Input::GetButtonDown("Fire1"));
  EXPECT_TRUE(Input::GetButton("Fire1"));
  Release("Left Ctrl");
  Step();
  EXPECT_TRUE(Input::GetButtonUp("Fire1"));
  EXPECT_FALSE(Input::GetButton("Fire1"));
  Step();
  EXPECT_FALSE(Input::GetButtonUp("Fire1"));
}

TEST_F(NamedInputTest, ATapBetweenTwoFramesShowsBothEdgesInTheNextFrame) {
  // Both changes arrive before the step. Comparing only the state at frame ends would miss the
  // tap; here both edges show although the key no longer reads as held.
  Press("Left Ctrl");
  Release("Left Ctrl");
  Step();
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  EXPECT_TRUE(Input::GetButtonUp("Fire1"));
  EXPECT_FALSE(Input::GetButton("Fire1"));
  EXPECT_TRUE(Input::GetKeyDown("Left Ctrl"));
  EXPECT_TRUE(Input::GetKeyUp("Left Ctrl"));
  Step();
  EXPECT_FALSE(Input::GetButtonDown("Fire1"));
  EXPECT_FALSE(Input::GetKeyUp("Left Ctrl"));
}

TEST_F(NamedInputTest, ASecondBindingTakingOverIsNoNewPress) {
  Press("Left Ctrl");
  Step();
  // Button 1 is the left one in SDL. It goes down in the same frame in which the key comes up, so
  // the name is held without a break and shows no edge.
  input_->keyboardMouse().PressMouseButton(1);
  Release("Left Ctrl");
  Step();
  EXPECT_TRUE(Input::GetButton("Fire1"));
  EXPECT_FALSE(Input::GetButtonDown("Fire1"));
  EXPECT_FALSE(Input::GetButtonUp("Fire1"));
}

TEST_F(NamedInputTest, MouseMotionIsTheFramesMotionScaled) {
  // The motions of one frame add up before scaling: (30 + 20) * 0.1 = 5 across and -10 * 0.1 = -1
  // down.
  input_->keyboardMouse().MoveMouse({30.0f, -10.0f}, {0.0f, 0.0f});
  input_->keyboardMouse().MoveMouse({20.0f, 0.0f}, {0.0f, 0.0f});
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 5.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
  // Mouse motion does not make a name read as held, unlike a deflected stick.
  EXPECT_FALSE(Input::GetButton("Mouse X"));
  // No motion came in since the last step, so the axis falls back to 0.
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST_F(NamedInputTest, VirtualButtonsReadLikeRealOnes) {
  VirtualInput& touch = *Input::Virtual();
  touch.PressButton("Fire1");
  EXPECT_FALSE(Input::GetButton("Fire1")) << "the frame reads as it began, as with a key";
  Step();
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  EXPECT_TRUE(Input::GetButton("Fire1"));
  Step();
  EXPECT_FALSE(Input::GetButtonDown("Fire1"));
  EXPECT_TRUE(Input::GetButton("Fire1"));
  touch.ReleaseButton("Fire1");
  // The release, like the press, waits for the next step.
  EXPECT_TRUE(Input::GetButton("Fire1"));
  Step();
  EXPECT_TRUE(Input::GetButtonUp("Fire1"));
  EXPECT_FALSE(Input::GetButton("Fire1"));
}

TEST_F(NamedInputTest, AVirtualTapWithinOneFrameIsPressedForExactlyOneFrame) {
  Step();
  VirtualInput& touch = *Input::Virtual();
  touch.PressButton("Use");
  // Pressed and released with no step in between; the press must still be seen for a frame.
  touch.ReleaseButton("Use");
  Step();
  EXPECT_TRUE(Input::GetButtonDown("Use"));
  EXPECT_TRUE(Input::GetButtonDown("Use"));  // reading does not use it up within the frame
  EXPECT_TRUE(Input::GetButtonUp("Use"));
  Step();
  EXPECT_FALSE(Input::GetButtonDown("Use"));
  EXPECT_FALSE(Input::GetButtonUp("Use"));
}

TEST_F(NamedInputTest, TheStrongerOfVirtualAndDeviceAxisWins) {
  VirtualInput& touch = *Input::Virtual();
  // A virtual axis keeps its value over the following frames until it is set again.
  touch.SetAxis("Horizontal", 0.4f);
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.4f);
  Press("A");
  Step();
  // Strength is judged without the sign: -1 from the key beats 0.4 from the virtual stick, and the
  // two are not added.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);
  Release("A");
  touch.SetAxis("Horizontal", 0.0f);  // a resting stick does not mask the keys
  Press("D");
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
}

TEST_F(NamedInputTest, AnUnknownNameReadsIdleAndIsReportedOnce) {
  LogCapture log;
  Step();
  // This spelling is not in the bindings. It is read through two different calls, yet a single
  // error is logged for both.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizonal"), 0.0f);
  EXPECT_FALSE(Input::GetButton("Horizonal"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("\"Horizonal\""));
}

TEST_F(NamedInputTest, AnyKeyAndTypedTextForTheCheatCodes) {
  Step();
  EXPECT_FALSE(Input::anyKey());
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // Text goes into a fixed array inside the event; snprintf keeps within its size and ends it with
  // a zero.
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "ab");
  input_->HandleEvent(text);
  // Typed text and key state are separate: the text event alone presses no key, so one is pressed
  // here for anyKey.
  Press("B");
  Step();
  EXPECT_TRUE(Input::anyKey());
  EXPECT_EQ(Input::inputString(), "ab");
  Release("B");
  Step();
  EXPECT_FALSE(Input::anyKey());
  EXPECT_EQ(Input::inputString(), "");
}

// Key releases may go to another window once the focus is lost, so without this a held key would
// stay stuck. The keys are let go as if released, up edge included.
TEST_F(NamedInputTest, LosingTheWindowFocusReleasesHeldKeys) {
  Press("D");
  Step();
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input_->HandleEvent(event);
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_TRUE(Input::GetKeyUp("D"));
}

TEST_F(NamedInputTest, WindowEventsPressKeysOnceDespiteRepeats) {
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.keysym.scancode = SDL_SCANCODE_M;
  input_->HandleEvent(down);
  Step();
  EXPECT_TRUE(Input::GetKeyDown("M"));
  // The system sends further key-down events while a key is held, marked with this flag. They must
  // not count as new presses.
  down.key.repeat = 1;
  input_->HandleEvent(down);
  Step();
  EXPECT_FALSE(Input::GetKeyDown("M"));
  EXPECT_TRUE(Input::GetKey("M"));
  SDL_Event up{};
  up.type = SDL_KEYUP;
  up.key.keysym.scancode = SDL_SCANCODE_M;
  input_->HandleEvent(up);
  Step();
  EXPECT_TRUE(Input::GetKeyUp("M"));
}

}  // namespace
}  // namespace gorvak::test
