/*
 * Tests controller input through SDL's virtual joystick, with no hardware needed. The set-up
 * starts the engine, plugs in a virtual pad, writes a mapping line for it to a temporary file and
 * loads that. Tests then set raw axes and buttons on the joystick and step the engine, which is
 * when the named inputs take up the new state. What is checked is therefore the whole path from
 * raw device value through mapping and binding to name.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "TestTempDir.h"
#include "InputTestFixture.h"
#include "platform/input/Input.h"

namespace gorvak::test {
namespace {

constexpr const char* kControllerBindings =
    "\"Horizontal\" pad leftx deadzone=0.2\n"
    "\"Vertical\" pad lefty deadzone=0.2 invert\n"
    "\"Jump\" pad a\n"
    "\"Fire1 Joystick Trigger\" pad righttrigger deadzone=0.1\n"
    "\"D-Pad Horizontal\" pads dpleft dpright\n";

// A pad the mapping database knows only from the file the test writes: its
// buttons are wired in an odd order, so only a working mapping gives the
// right names.
class ControllerTest : public InputFixture {
 protected:
  // Plugs in SDL's stand-in for a pad; returns its device index, or -1.
  static int AttachTestPad() {
    // Zeroed first, so that every field not set below is null or 0.
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = 4;
    desc.nbuttons = 8;
    desc.vendor_id = 0x6f72;
    desc.product_id = 0x7661;
    desc.name = "Gorvak Test Pad";
    return SDL_JoystickAttachVirtualEx(&desc);
  }

  // These indices must agree with b3, b5 and b6 in the mapping line that SetUp writes.
  static constexpr int kSouthButton = 3;  // wired as "a"
  static constexpr int kDpadLeft = 5;
  static constexpr int kDpadRight = 6;

  void SetUp() override {
    Start(kControllerBindings);
    deviceIndex_ = AttachTestPad();
    ASSERT_GE(deviceIndex_, 0) << SDL_GetError();
    char guid[64];
    // The GUID can be read only once the pad is attached, and the mapping line has to begin with
    // it to apply to this pad.
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex_), guid, sizeof guid);
    mappings_ = mappingsDir_.path() / "mappings.txt";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(mappings_) << "# test pad\n"
                             << guid << ",Gorvak Test Pad,a:b3,b:b0,dpleft:b5,dpright:b6,leftx:a0,lefty:a1,"
                             << "righttrigger:a3,platform:" << SDL_GetPlatform() << ",\n";
    ASSERT_EQ(GameControllers::AddMappingsFromFile(mappings_.string()), 1);
    // The test needs a handle of its own, since the virtual axes and buttons are set through an
    // open joystick.
    joystick_ = SDL_JoystickOpen(deviceIndex_);
    ASSERT_NE(joystick_, nullptr) << SDL_GetError();
  }

  // Also runs when SetUp failed half way or a test has already unplugged the pad, hence the two
  // checks. The pad goes before the engine is torn down.
  void TearDown() override {
    if (joystick_) SDL_JoystickClose(joystick_);
    if (deviceIndex_ >= 0) SDL_JoystickDetachVirtual(deviceIndex_);
    InputFixture::TearDown();
  }

  void SetAxis(int axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }
  void SetButton(int button, bool down) { SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0); }

  int deviceIndex_ = -1;
  SDL_Joystick* joystick_ = nullptr;
  const TestTempDir mappingsDir_{"mappings"};
  std::filesystem::path mappings_;
};

TEST_F(ControllerTest, TheMappedPadIsNamedAndItsButtonsReadByName) {
  Step();
  ASSERT_EQ(Input::GetJoystickNames(), std::vector<std::string>{"Gorvak Test Pad"});
  SetButton(kSouthButton, true);
  Step();
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  EXPECT_TRUE(Input::GetButton("Jump"));
  Step();
  EXPECT_FALSE(Input::GetButtonDown("Jump"));
  SetButton(kSouthButton, false);
  Step();
  EXPECT_TRUE(Input::GetButtonUp("Jump"));
}

TEST_F(ControllerTest, SticksHaveADeadZoneAndStillReachFullDeflection) {
  // With a dead zone of 0.2 the rest of the travel is stretched to the full range: 0.6 gives (0.6
  // - 0.2) / (1 - 0.2) = 0.5. A raw 6000 is about 0.18 and reads as 0.
  const struct {
    Sint16 raw;
    float horizontal;
  } cases[] = {
      {0, 0.0f}, {6000, 0.0f}, {-6000, 0.0f}, {32767, 1.0f}, {-32768, -1.0f}, {static_cast<Sint16>(0.6f * 32767), 0.5f},
  };
  for (const auto& c : cases) {
    SetAxis(0, c.raw);
    Step();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), c.horizontal, 1e-3f) << c.raw;
    // An axis also reads as a button, held whenever its value lies outside the dead zone.
    EXPECT_EQ(Input::GetButton("Horizontal"), c.horizontal != 0.0f) << c.raw;
  }
}

TEST_F(ControllerTest, StickUpIsPositiveVerticalAndTriggersFire) {
  Step();  // plugged in
  // SDL reports a stick pushed up as negative; the invert option in the bindings turns it
  // positive.
  SetAxis(1, -32768);  // pushed away from the player
  SetAxis(3, 32767);
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
  EXPECT_GT(Input::GetAxis("Fire1 Joystick Trigger"), 0.0f);
}

TEST_F(ControllerTest, DpadButtonsMakeAnAxis) {
  // Of the two buttons in a pads binding, the first gives -1 and the second +1.
  SetButton(kDpadLeft, true);
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("D-Pad Horizontal"), -1.0f);
  SetButton(kDpadLeft, false);
  SetButton(kDpadRight, true);
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("D-Pad Horizontal"), 1.0f);
}

TEST_F(ControllerTest, UnpluggingAndPluggingInAreNoticedWhileRunning) {
  Step();
  ASSERT_EQ(Input::GetJoystickNames().size(), 1u);
  // The button is still down when the pad goes, so the release seen below can come only from the
  // unplugging.
  SetButton(kSouthButton, true);
  Step();
  ASSERT_TRUE(Input::GetButton("Jump"));
  SDL_JoystickClose(joystick_);
  // Cleared here, like the index below, so that TearDown does not close or detach the pad a second
  // time.
  joystick_ = nullptr;
  ASSERT_EQ(SDL_JoystickDetachVirtual(deviceIndex_), 0) << SDL_GetError();
  deviceIndex_ = -1;
  Step();
  EXPECT_TRUE(Input::GetJoystickNames().empty());
  EXPECT_FALSE(Input::GetButton("Jump"));
  EXPECT_TRUE(Input::GetButtonUp("Jump"));

  deviceIndex_ = AttachTestPad();
  ASSERT_GE(deviceIndex_, 0);
  joystick_ = SDL_JoystickOpen(deviceIndex_);
  Step();
  EXPECT_EQ(Input::GetJoystickNames().size(), 1u);
}

}  // namespace
}  // namespace gorvak::test
