/*
 * Checks how a virtual joystick turns pointer positions into axis values on a shared VirtualInput.
 * A drag is measured from the stick's start position and divided by its range, and the result is
 * read by axis name after a new frame begins. The tests also cover letting go, moving the stick,
 * renaming its axes and limiting it to one.
 */
#include <gtest/gtest.h>

#include "platform/input/VirtualInput.h"
#include "platform/input/VirtualJoystick.h"

namespace gorvak::test {
namespace {

// What the game reads of the axis in the next frame: a change made while a
// frame runs reads from the next one.
std::optional<float> NextFrame(VirtualInput& input, std::string_view axis) {
  input.BeginFrame();
  return input.Axis(axis);
}

TEST(VirtualJoystickTest, DraggingWritesTheAxesClampedToTheRange) {
  VirtualInput input;
  VirtualJoystick stick(input, "Horizontal", "Vertical", 100.0f);
  stick.SetStartPosition({200.0f, 150.0f});
  // With a range of 100, the last pointer is (60, 80) from the start, exactly 100 away, so it
  // reads 0.6 and 0.8 unclamped.
  const struct {
    glm::vec2 pointer;
    float x;
    float y;
  } cases[] = {
      {{250.0f, 150.0f}, 0.5f, 0.0f},
      {{200.0f, 100.0f}, 0.0f, -0.5f},
      {{500.0f, 150.0f}, 1.0f, 0.0f},  // beyond the range: held at its edge
      {{260.0f, 230.0f}, 0.6f, 0.8f},
  };
  for (const auto& c : cases) {
    stick.Drag(c.pointer);
    // Each read begins another frame, so Vertical is read one frame after Horizontal and must
    // still hold its value.
    EXPECT_NEAR(*NextFrame(input, "Horizontal"), c.x, 1e-5f);
    EXPECT_NEAR(*NextFrame(input, "Vertical"), c.y, 1e-5f);
  }
  stick.Release();
  EXPECT_FLOAT_EQ(*NextFrame(input, "Horizontal"), 0.0f);
  EXPECT_FLOAT_EQ(*NextFrame(input, "Vertical"), 0.0f);
}

TEST(VirtualJoystickTest, MovingTheStickToAnotherCornerRestsItThere) {
  VirtualInput input;
  VirtualJoystick stick(input, "Horizontal", "Vertical", 100.0f);
  stick.SetStartPosition({100.0f, 100.0f});
  stick.Drag({150.0f, 100.0f});
  stick.SetStartPosition({1180.0f, 100.0f});  // flipped layout
  EXPECT_FLOAT_EQ(*NextFrame(input, "Horizontal"), 0.0f);
  EXPECT_EQ(stick.knobPosition(), glm::vec2(1180.0f, 100.0f));
  stick.Drag({1130.0f, 100.0f});
  EXPECT_FLOAT_EQ(*NextFrame(input, "Horizontal"), -0.5f);
}

TEST(VirtualJoystickTest, SwitchingTheAxesLetsGoOfTheOldOnes) {
  VirtualInput input;
  VirtualJoystick stick(input, "Horizontal", "Vertical", 100.0f);
  stick.Drag({50.0f, 0.0f});
  // The deflection moves to the new names without another Drag: 50 of 100 reads as 0.5 on Mouse X.
  stick.SetAxes("Mouse X", "Mouse Y");
  EXPECT_FLOAT_EQ(*NextFrame(input, "Horizontal"), 0.0f);
  EXPECT_FLOAT_EQ(*NextFrame(input, "Mouse X"), 0.5f);
}

TEST(VirtualJoystickTest, AStickLimitedToOneAxisLeavesTheOtherAlone) {
  VirtualInput input;
  VirtualJoystick stick(input, "Horizontal", "Vertical", 100.0f);
  stick.SetAxesToUse(StickAxes::OnlyHorizontal);
  stick.Drag({30.0f, 80.0f});
  EXPECT_FLOAT_EQ(*NextFrame(input, "Horizontal"), 0.3f);
  // An axis never written has no value at all, which differs from the 0 a released stick leaves.
  EXPECT_FALSE(NextFrame(input, "Vertical").has_value());
}

}  // namespace
}  // namespace gorvak::test
