/*
 * Checks the path from a view and a point to look input: a signed error in degrees, axis values
 * made from it, and the test for being on target. One test closes the loop by turning a view with
 * those axes until it settles. The angular size of a sphere is checked apart from that.
 */
#include "bot/BotViewAim.h"

#include <cmath>

#include <gtest/gtest.h>

namespace gorvak {
namespace {

TEST(BotViewAim, ErrorIsSignedRightAndUp) {
  const ViewPose view{glm::vec3(0.0f, 2.0f, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f)};
  const BotViewAim::AimError right = BotViewAim::Error(view, {10.0f, 2.0f, 10.0f});
  EXPECT_NEAR(right.yaw, 45.0f, 1e-3f);
  EXPECT_NEAR(right.pitch, 0.0f, 1e-3f);
  const BotViewAim::AimError above = BotViewAim::Error(view, {0.0f, 12.0f, 10.0f});
  EXPECT_NEAR(above.pitch, 45.0f, 1e-3f);
  // One to the left and ten behind gives about -174.3 degrees: the short way round, to the left.
  const BotViewAim::AimError behindLeft = BotViewAim::Error(view, {-1.0f, 2.0f, -10.0f});
  EXPECT_LT(behindLeft.yaw, -170.0f);
}

TEST(BotViewAim, AxesAreCappedAndRestInsideTheDeadAngle) {
  const BotViewAim::LookTuning tuning;
  const glm::vec2 sweep = BotViewAim::LookAxes({170.0f, -80.0f}, tuning);
  EXPECT_FLOAT_EQ(sweep.x, tuning.maxAxis);
  EXPECT_FLOAT_EQ(sweep.y, -tuning.maxAxis);
  // The axes must be exactly zero here, so that a view almost on the point does not jitter.
  const glm::vec2 rest = BotViewAim::LookAxes({0.1f, -0.1f}, tuning);
  EXPECT_EQ(rest, glm::vec2(0.0f));
}

// A view turned by the axes at a camera's rate (degrees per axis unit) as
// the look settings give them settles on the point for every rate in use,
// without swinging past it for ever.
TEST(BotViewAim, AViewTurnedByTheAxesSettlesOnThePoint) {
  for (const float degreesPerUnit : {1.0f, 1.2f, 1.6f, 2.4f}) {
    float yaw = 0.0f;
    float pitch = 0.0f;
    // Seen from the origin this is a yaw of about -126.9 and a pitch of about 26.6 degrees, so
    // both axes have to work.
    const glm::vec3 target(-40.0f, 25.0f, -30.0f);
    bool settled = false;
    for (int frame = 0; frame < 240 && !settled; ++frame) {
      const glm::vec3 forward(std::sin(glm::radians(yaw)) * std::cos(glm::radians(pitch)),
                              std::sin(glm::radians(pitch)),
                              std::cos(glm::radians(yaw)) * std::cos(glm::radians(pitch)));
      const BotViewAim::AimError error = BotViewAim::Error({glm::vec3(0.0f), forward}, target);
      // Judged on the error before this frame's turn is applied.
      settled = BotViewAim::OnTarget(error, 0.5f);
      const glm::vec2 axes = BotViewAim::LookAxes(error, {});
      yaw += axes.x * degreesPerUnit;
      pitch += axes.y * degreesPerUnit;
    }
    EXPECT_TRUE(settled) << degreesPerUnit << " degrees a unit";
  }
}

TEST(BotViewAim, AngularRadiusShrinksWithDistance) {
  EXPECT_NEAR(BotViewAim::AngularRadius(1.0f, 1.0f / std::sin(glm::radians(10.0f))), 10.0f, 1e-3f);
  EXPECT_GT(BotViewAim::AngularRadius(2.0f, 20.0f), BotViewAim::AngularRadius(2.0f, 80.0f));
  // A distance of 2 is inside the radius of 3, where the ratio 1.5 has no arcsine; the answer is
  // held at 90.
  EXPECT_FLOAT_EQ(BotViewAim::AngularRadius(3.0f, 2.0f), 90.0f);
}

}  // namespace
}  // namespace gorvak
