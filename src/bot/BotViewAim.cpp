/*
 * Turns the angle between the view and a point into one frame's mouse movement, and judges whether
 * the aim is close enough to shoot.
 */
#include "bot/BotViewAim.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Interpolation.h"

namespace gorvak::BotViewAim {

namespace {

float Yaw(const glm::vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

float Pitch(const glm::vec3& direction) {
  return glm::degrees(std::atan2(direction.y, glm::length(glm::vec2(direction.x, direction.z))));
}

float Axis(float degrees, const LookTuning& tuning) {
  if (std::abs(degrees) < tuning.deadAngle) return 0.0f;
  // With the default tuning 10 degrees give 3 units, while 40 would give 12 and are held to 8.
  return std::clamp(degrees * tuning.gain, -tuning.maxAxis, tuning.maxAxis);
}

}  // namespace

AimError Error(const ViewPose& view, const glm::vec3& target) {
  const glm::vec3 toTarget = target - view.position;
  if (glm::length(toTarget) < 1e-4f) return {};
  // Yaw takes the short way round: from 170 to -170 is 20, not -340.
  return {DeltaAngle(Yaw(view.forward), Yaw(toTarget)), Pitch(toTarget) - Pitch(view.forward)};
}

glm::vec2 LookAxes(const AimError& error, const LookTuning& tuning) {
  return {Axis(error.yaw, tuning), Axis(error.pitch, tuning)};
}

bool OnTarget(const AimError& error, float degrees) { return std::hypot(error.yaw, error.pitch) <= degrees; }

float AngularRadius(float radius, float distance) {
  // Inside the body the ratio would reach past 1, where asin has no value.
  if (distance <= radius) return 90.0f;
  return glm::degrees(std::asin(radius / distance));
}

}  // namespace gorvak::BotViewAim
