#include "bot/BotFlying.h"

#include <gtest/gtest.h>

#include "vehicles/FlightModel.h"

namespace gorvak {
namespace {

TEST(BotFlying, ClimbsBeforeItFliesOffWhenFarBelowTheHeight) {
  const AirPose onTheGround{glm::vec3(0.0f), {0, 0, 1}, glm::vec3(0.0f), 0.0f};
  const FlightAxes axes = BotFlying::Fly(onTheGround, {100.0f, 30.0f, 0.0f}, {});
  EXPECT_TRUE(axes.up);
  EXPECT_FALSE(axes.down);
  EXPECT_FLOAT_EQ(axes.horizontal, 0.0f);
  EXPECT_FLOAT_EQ(axes.vertical, 0.0f);
}

TEST(BotFlying, TheStickWorksInTheNosesAxes) {
  // Nose east: a point to the north is to its left, one to the east ahead.
  const AirPose east{glm::vec3(0.0f, 30.0f, 0.0f), {1, 0, 0}, glm::vec3(0.0f), 0.0f};
  const FlightAxes north = BotFlying::Fly(east, {0.0f, 30.0f, 200.0f}, {});
  EXPECT_LT(north.horizontal, -0.5f);
  EXPECT_NEAR(north.vertical, 0.0f, 1e-4f);
  const FlightAxes ahead = BotFlying::Fly(east, {200.0f, 30.0f, 0.0f}, {});
  EXPECT_GT(ahead.vertical, 0.5f);
  EXPECT_FALSE(ahead.up || ahead.down);
}

TEST(BotFlying, ASinkingHelicopterAtItsHeightClimbsToHoldIt) {
  const AirPose sinking{glm::vec3(0.0f, 30.0f, 0.0f), {0, 0, 1}, glm::vec3(0.0f, -8.0f, 0.0f), 0.0f};
  EXPECT_TRUE(BotFlying::Fly(sinking, {0.0f, 30.0f, 0.0f}, {}).up);
}

// The game's own flight model, stepped as the vehicle steps it, under the
// pilot's axes: the gunship comes to a hover at the point.
TEST(BotFlying, TheGamesFlightModelComesToAHoverAtThePoint) {
  const FlightTuning tuning;
  const float mass = 8000.0f;
  AirPose pose{glm::vec3(0.0f, 1.0f, 0.0f), {0, 0, 1}, glm::vec3(0.0f), 0.0f};
  const glm::vec3 point(-120.0f, 35.0f, 90.0f);
  const float dt = 1.0f / 60.0f;
  bool hovering = false;
  for (int frame = 0; frame < 60 * 40 && !hovering; ++frame) {
    const FlightAxes axes = BotFlying::Fly(pose, point, {});
    const FlightControls controls{axes.horizontal, axes.vertical, axes.up, axes.down};
    // The nose points along +Z: the local axes are the world's.
    const glm::vec3 force = HelicopterFlightForce(tuning, controls, pose.velocity, mass);
    pose.velocity += force / mass * dt;
    pose.position += pose.velocity * dt;
    hovering = axes.arrived && glm::length(pose.velocity) < 2.0f;
  }
  EXPECT_TRUE(hovering) << pose.position.x << " " << pose.position.y << " " << pose.position.z;
}

TEST(BotFlying, StandOffPointLiesOnTheAircraftsSideAboveTheFloor) {
  const glm::vec3 spot = BotFlying::StandOffPoint({0.0f, 40.0f, -200.0f}, {0.0f, 25.0f, 0.0f}, 50.0f, 5.0f, 0.0f);
  EXPECT_NEAR(spot.x, 0.0f, 1e-4f);
  EXPECT_NEAR(spot.z, -50.0f, 1e-4f);
  EXPECT_NEAR(spot.y, 30.0f, 1e-4f);
  const glm::vec3 floored = BotFlying::StandOffPoint({10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 50.0f, 5.0f, 28.0f);
  EXPECT_NEAR(floored.y, 28.0f, 1e-4f);
  EXPECT_NEAR(floored.x, 50.0f, 1e-4f);
}

}  // namespace
}  // namespace gorvak
