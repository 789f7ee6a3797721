#include "bot/BotDriving.h"

#include <gtest/gtest.h>

namespace gorvak {
namespace {

struct SteerCase {
  const char* name;
  glm::vec3 forward;
  float speed;
  glm::vec3 target;
  bool tank;
  float horizontalSign;  // -1 left, 0 straight, +1 right
  float verticalSign;    // -1 brake or reverse, 0 none, +1 forward
};

float Sign(float value) { return value > 0.05f ? 1.0f : value < -0.05f ? -1.0f : 0.0f; }

// The car stands at the origin; the cases move the point around it.
const SteerCase kSteerCases[] = {
    {"straight ahead", {0, 0, 1}, 0.0f, {0, 0, 100}, false, 0, 1},
    {"to the right", {0, 0, 1}, 5.0f, {50, 0, 50}, false, 1, 1},
    {"to the left", {0, 0, 1}, 5.0f, {-50, 0, 50}, false, -1, 1},
    {"nose east, point north turns left", {1, 0, 0}, 0.0f, {0, 0, 80}, false, -1, 1},
    {"far behind and right: the car backs, steering right", {0, 0, 1}, 0.0f, {10, 0, -80}, false, 1, -1},
    {"far behind: the tank turns on the spot", {0, 0, 1}, 0.0f, {10, 0, -80}, true, 1, 0},
    {"too fast for the turn brakes", {0, 0, 1}, 30.0f, {60, 0, 10}, false, 1, -1},
    {"arrived, rolling: brakes", {0, 0, 1}, 6.0f, {0, 0, 3}, false, 0, -1},
    {"arrived at rest: lets go", {0, 0, 1}, 0.0f, {0, 0, 3}, false, 0, 0},
};

class SteerTable : public testing::TestWithParam<SteerCase> {};

TEST_P(SteerTable, TurnsAndThrottlesTheWayADriverWould) {
  const SteerCase& c = GetParam();
  const GroundPose pose{glm::vec3(0.0f), c.forward, c.speed};
  const DriveAxes axes = BotDriving::Steer(pose, c.target, c.tank ? BotDriving::TankTuning() : BotDriving::CarTuning());
  EXPECT_EQ(Sign(axes.horizontal), c.horizontalSign) << axes.horizontal;
  EXPECT_EQ(Sign(axes.vertical), c.verticalSign) << axes.vertical;
  EXPECT_LE(std::abs(axes.horizontal), 1.0f);
  EXPECT_LE(std::abs(axes.vertical), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(BotDriving, SteerTable, testing::ValuesIn(kSteerCases),
                         [](const testing::TestParamInfo<SteerCase>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c) name += std::isalnum(*c) ? *c : '_';
                           return name;
                         });

TEST(BotDriving, HeadingErrorIsSignedAndWrapsRoundTheBack) {
  const GroundPose north{glm::vec3(0.0f), {0, 0, 1}, 0.0f};
  EXPECT_NEAR(BotDriving::HeadingError(north, {10, 0, 10}), 45.0f, 1e-3f);
  EXPECT_NEAR(BotDriving::HeadingError(north, {-10, 0, 10}), -45.0f, 1e-3f);
  // Facing west, a point a little south of east is 170 degrees to the left.
  const GroundPose west{glm::vec3(0.0f), {-1, 0, 0}, 0.0f};
  EXPECT_NEAR(BotDriving::HeadingError(west, {100, 0, -17.63f}), -170.0f, 0.1f);
  // Height makes no difference to a heading.
  EXPECT_NEAR(BotDriving::HeadingError(north, {10, 50, 10}), 45.0f, 1e-3f);
}

// A little simulation of a hull that turns with the steering and rolls with
// the throttle: the driver reaches a point behind a corner and stops there.
TEST(BotDriving, AKinematicCarReachesThePointAndStops) {
  GroundPose pose{glm::vec3(0.0f), {0, 0, 1}, 0.0f};
  const glm::vec3 target(-60.0f, 0.0f, 40.0f);
  float yaw = 0.0f;
  bool arrived = false;
  for (int frame = 0; frame < 60 * 30 && !arrived; ++frame) {
    const DriveAxes axes = BotDriving::Steer(pose, target, BotDriving::CarTuning());
    arrived = axes.arrived && std::abs(pose.forwardSpeed) < 0.6f;
    const float dt = 1.0f / 60.0f;
    pose.forwardSpeed += axes.vertical * 8.0f * dt;
    yaw += axes.horizontal * 60.0f * dt * std::min(1.0f, std::abs(pose.forwardSpeed) / 4.0f) *
           (pose.forwardSpeed < 0.0f ? -1.0f : 1.0f);
    pose.forward = {std::sin(glm::radians(yaw)), 0.0f, std::cos(glm::radians(yaw))};
    pose.position += pose.forward * pose.forwardSpeed * dt;
  }
  EXPECT_TRUE(arrived);
  EXPECT_LT(glm::distance(pose.position, target), BotDriving::CarTuning().arrivalRadius + 3.0f);
}

}  // namespace
}  // namespace gorvak
