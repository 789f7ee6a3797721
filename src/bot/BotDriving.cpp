#include "bot/BotDriving.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Interpolation.h"

namespace gorvak::BotDriving {

namespace {

float Yaw(const glm::vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(b.x - a.x, b.z - a.z)); }

// The throttle that holds the wanted speed: full below it, none above.
float Throttle(float speed, float wanted) { return std::clamp((wanted - speed) * 0.25f, -1.0f, 1.0f); }

}  // namespace

float HeadingError(const GroundPose& pose, const glm::vec3& target) {
  const glm::vec3 toTarget = target - pose.position;
  if (glm::length(glm::vec2(toTarget.x, toTarget.z)) < 1e-4f) return 0.0f;
  return DeltaAngle(Yaw(pose.forward), Yaw(toTarget));
}

DriveAxes Steer(const GroundPose& pose, const glm::vec3& target, const DriveTuning& tuning) {
  DriveAxes axes;
  const float distance = FlatDistance(pose.position, target);
  if (distance <= tuning.arrivalRadius) {
    axes.arrived = true;
    // Brake to a stand, never into reverse.
    axes.vertical = pose.forwardSpeed > 0.5f ? -1.0f : 0.0f;
    return axes;
  }
  const float error = HeadingError(pose, target);
  const bool backing = !tuning.turnsOnTheSpot && std::abs(error) > tuning.reverseAngle;
  if (backing) {
    // Backing up turns the nose the other way round: steer against the error.
    const float behind = DeltaAngle(0.0f, error + 180.0f);
    axes.horizontal = -std::clamp(behind / tuning.fullLockAngle, -1.0f, 1.0f);
    axes.vertical = pose.forwardSpeed > 1.0f ? -1.0f : -0.6f;
    return axes;
  }
  axes.horizontal = std::clamp(error / tuning.fullLockAngle, -1.0f, 1.0f);
  const float turnShare = std::clamp(1.0f - std::abs(error) / 90.0f, 0.15f, 1.0f);
  const float nearShare = std::clamp(distance / tuning.slowRadius, 0.25f, 1.0f);
  float wanted = tuning.cruiseSpeed * std::min(turnShare, nearShare);
  // A tank turns on the spot before it rolls off at a steep angle.
  if (tuning.turnsOnTheSpot && std::abs(error) > 60.0f) wanted = 0.0f;
  axes.vertical = Throttle(pose.forwardSpeed, wanted);
  return axes;
}

DriveTuning CarTuning() { return DriveTuning{}; }

DriveTuning TankTuning() {
  DriveTuning tuning;
  tuning.fullLockAngle = 20.0f;
  tuning.arrivalRadius = 8.0f;
  tuning.cruiseSpeed = 10.0f;
  tuning.turnsOnTheSpot = true;
  return tuning;
}

}  // namespace gorvak::BotDriving
