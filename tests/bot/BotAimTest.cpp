// Aiming through the look axes: the lead that lets a slow shot meet a
// running figure, and look input whose signs turn a view the way the
// world's turns go (a positive yaw turns +z towards +x).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "bot/BotAim.h"
#include "platform/core/GameObject.h"

namespace gorvak::test {
namespace {

TEST(BotAim, ARocketLedAheadMeetsTheRunningFigure) {
  const glm::vec3 from(0.0f, 1.5f, 0.0f);
  const glm::vec3 target(0.0f, 1.0f, 40.0f);
  const glm::vec3 velocity(7.0f, 0.0f, 0.0f);
  const float speed = 60.0f;
  const glm::vec3 lead = BotAim::LeadPoint(from, target, velocity, speed);
  // The rocket's flight to the lead point takes as long as the figure's run there.
  const float flight = glm::distance(from, lead) / speed;
  EXPECT_NEAR(glm::distance(target + velocity * flight, lead), 0.0f, 1e-3f);
  EXPECT_GT(lead.x, 4.0f) << "ahead of the figure";
}

TEST(BotAim, AHitscanShotOrAFigureTooFastToCatchNeedsNoLead) {
  const glm::vec3 target(3.0f, 1.0f, 20.0f);
  EXPECT_EQ(BotAim::LeadPoint(glm::vec3(0.0f), target, glm::vec3(5.0f, 0.0f, 0.0f), 0.0f), target);
  EXPECT_EQ(BotAim::LeadPoint(glm::vec3(0.0f), target, glm::vec3(0.0f, 0.0f, 90.0f), 30.0f), target);
}

struct LookCase {
  const char* name;
  glm::vec3 wanted;
};

class LookTowardTest : public ::testing::TestWithParam<LookCase> {};

// A view turned every frame by the look input, as the camera turns its
// pivot ("Mouse X" about up, "Mouse Y" tilting up), ends up looking along the
// wanted direction.
TEST_P(LookTowardTest, TheViewComesToLookAlongTheWantedWay) {
  constexpr float kYawPerUnit = 10.0f;
  constexpr float kPitchPerUnit = 1.3f;
  auto view = GameObject::CreateDetached("View");
  float yaw = 0.0f;
  float pitch = 0.0f;
  for (int frame = 0; frame < 120; ++frame) {
    const BotAim::LookAxes look =
        BotAim::LookToward(view->transform().forward(), GetParam().wanted, kYawPerUnit, kPitchPerUnit, 0.5f, 25.0f);
    yaw += look.x * kYawPerUnit;
    pitch += look.y * kPitchPerUnit;
    view->transform().SetEulerAngles(glm::vec3(-pitch, yaw, 0.0f));
  }
  EXPECT_LT(BotAim::AngleBetween(view->transform().forward(), GetParam().wanted), 0.5f) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Ways, LookTowardTest,
                         ::testing::Values(LookCase{"Right", {1.0f, 0.0f, 0.0f}}, LookCase{"Left", {-1.0f, 0.0f, 0.2f}},
                                           LookCase{"Behind", {0.1f, 0.0f, -1.0f}},
                                           LookCase{"UpAhead", {0.0f, 0.5f, 1.0f}},
                                           LookCase{"DownToTheLeft", {-1.0f, -0.4f, 1.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BotAim, AnAxisThatTurnsNothingStaysAtRest) {
  const BotAim::LookAxes look =
      BotAim::LookToward(glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(1.0f, 1.0f, 0.0f), 0.0f, 0.0f, 0.5f, 25.0f);
  EXPECT_EQ(look.x, 0.0f);
  EXPECT_EQ(look.y, 0.0f);
}

TEST(BotAim, TurnsGoTheShorterWayRound) {
  EXPECT_NEAR(BotAim::TurnBetween(170.0f, -170.0f), 20.0f, 1e-4f);
  EXPECT_NEAR(BotAim::TurnBetween(-170.0f, 170.0f), -20.0f, 1e-4f);
  EXPECT_NEAR(BotAim::HeadingOf(glm::vec3(1.0f, 0.0f, 0.0f)), 90.0f, 1e-4f);
  EXPECT_NEAR(BotAim::PitchOf(glm::vec3(0.0f, 1.0f, 1.0f)), 45.0f, 1e-4f);
}

}  // namespace
}  // namespace gorvak::test
