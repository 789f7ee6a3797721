// The aircraft's force models as plain functions: what each held control
// drives the local speed towards, the damping, the body's tilt, the rotor
// loop's pitch and the jet's engine.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "vehicles/FlightModel.h"

namespace gorvak {
namespace {

constexpr float kMass = 6000.0f;

TEST(FlightModel, EachHeldControlDrivesItsAxisTowardsTheTopSpeedAndEveryAxisIsDamped) {
  const FlightTuning tuning;  // V 50, a 1.4, d (0.9, 0.95, 0.9)
  struct Case {
    const char* what;
    FlightControls controls;
    glm::vec3 velocity;
    glm::vec3 force;
  };
  const float m = kMass;
  const Case cases[] = {
      {"nothing held, at rest", {}, {0, 0, 0}, {0, 0, 0}},
      {"nothing held, flying: only damping", {}, {10, -4, 20}, {-10 * 0.9f * m, 4 * 0.95f * m, -20 * 0.9f * m}},
      {"right from rest", {1, 0, false, false}, {0, 0, 0}, {1.4f * 50 * m, 0, 0}},
      {"left from rest", {-1, 0, false, false}, {0, 0, 0}, {-1.4f * 50 * m, 0, 0}},
      {"half right", {0.5f, 0, false, false}, {0, 0, 0}, {0.5f * 1.4f * 50 * m, 0, 0}},
      {"right at top speed: only damping", {1, 0, false, false}, {50, 0, 0}, {-50 * 0.9f * m, 0, 0}},
      {"left while sliding right", {-1, 0, false, false}, {20, 0, 0}, {-1.4f * 70 * m - 20 * 0.9f * m, 0, 0}},
      {"forward from rest", {0, 1, false, false}, {0, 0, 0}, {0, 0, 1.4f * 50 * m}},
      {"back from rest", {0, -1, false, false}, {0, 0, 0}, {0, 0, -1.4f * 50 * m}},
      {"climb from rest", {0, 0, true, false}, {0, 0, 0}, {0, 1.4f * 50 * m, 0}},
      {"descend from rest", {0, 0, false, true}, {0, 0, 0}, {0, -1.4f * 50 * m, 0}},
      {"climb and descend cancel the targets",
       {0, 0, true, true},
       {0, 8, 0},
       {0, -2 * 1.4f * 8 * m - 8 * 0.95f * m, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const glm::vec3 force = HelicopterFlightForce(tuning, c.controls, c.velocity, m);
    EXPECT_NEAR(force.x, c.force.x, 1.0f);
    EXPECT_NEAR(force.y, c.force.y, 1.0f);
    EXPECT_NEAR(force.z, c.force.z, 1.0f);
  }
}

TEST(FlightModel, TheBodyTiltsWithTheSpeedAsTheFormulasSay) {
  const FlightTuning tuning;
  struct Case {
    glm::vec3 velocity;
    float pitch;
    float roll;
  };
  const Case cases[] = {
      {{0, 0, 0}, 0, 0},        {{0, 0, 25}, 12.5f, 0},  // half speed forward: half the pitch, nose down
      {{0, 0, 80}, 25, 0},                               // beyond the top speed forward: held at 25
      {{0, 0, -75}, -37.5f, 0},                          // backwards faster than the top speed tips beyond 25
      {{25, 0, 0}, 0, -12.5f},  {{100, 0, 0}, 0, -25},   // limited on this side ...
      {{-100, 0, 0}, 0, 50},                             // ... and not on the other
  };
  for (const Case& c : cases) {
    const glm::vec2 tilt = HelicopterTilt(tuning, c.velocity);
    EXPECT_FLOAT_EQ(tilt.x, c.pitch) << c.velocity.x << " " << c.velocity.z;
    EXPECT_FLOAT_EQ(tilt.y, c.roll) << c.velocity.x << " " << c.velocity.z;
  }
}

TEST(FlightModel, TheRotorLoopRisesFromPointSixAtRestToOneAtTwentyUnitsASecond) {
  const struct {
    glm::vec3 velocity;
    float pitch;
  } cases[] = {{{0, 0, 0}, 0.6f}, {{0, 0, 10}, 0.8f}, {{12, 0, 16}, 1.0f}, {{0, 40, 0}, 1.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(RotorSoundPitch(c.velocity, 50.0f), c.pitch);
}

TEST(FlightModel, TheJetHoldsSixtyFiveBoostsToAHundredBrakesToThirtyAndBoostWins) {
  EXPECT_FLOAT_EQ(JetTargetSpeed(65, false, false), 65);
  EXPECT_FLOAT_EQ(JetTargetSpeed(65, true, false), 100);
  EXPECT_FLOAT_EQ(JetTargetSpeed(65, false, true), 30);
  EXPECT_FLOAT_EQ(JetTargetSpeed(65, true, true), 100);
  // Settled at its speed it adds no thrust; drift to the side and up is
  // damped five times as hard as the thrust drives.
  EXPECT_EQ(JetThrustForce(65, {0, 0, 65}, 15000), glm::vec3(0));
  const glm::vec3 force = JetThrustForce(100, {2, -1, 60}, 15000);
  EXPECT_FLOAT_EQ(force.x, -2 * 15000 * 5.0f);
  EXPECT_FLOAT_EQ(force.y, 15000 * 5.0f);
  EXPECT_FLOAT_EQ(force.z, 2 * 40 * 15000.0f);
}

}  // namespace
}  // namespace gorvak
