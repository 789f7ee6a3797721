/*
 * Turns a pose and a goal point into one frame of stick and buttons, and works out goal points for
 * hovering or circling. Height is handled by two on/off buttons, ground movement by a speed
 * controller that compares the wanted velocity with the present one. Nothing is kept between
 * calls, so each frame is decided afresh from the pose.
 */
#include "bot/BotFlying.h"

#include <algorithm>
#include <cmath>

namespace gorvak::BotFlying {

namespace {

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

float Axis(float value) { return std::clamp(value, -1.0f, 1.0f); }

}  // namespace

FlightAxes Fly(const AirPose& pose, const glm::vec3& point, const PilotTuning& tuning) {
  FlightAxes axes;
  const float heightError = point.y - pose.position.y;
  // Holding height against the climb or the fall already under way.
  const float heightLead = heightError - pose.velocity.y * 0.5f;
  // With the default band of 2, being 3 m low while climbing at 4 m/s gives a lead of 1, so the
  // button is already released.
  axes.up = heightLead > tuning.heightBand;
  axes.down = heightLead < -tuning.heightBand;

  const glm::vec2 toPoint = Flat(point) - Flat(pose.position);
  const float distance = glm::length(toPoint);
  axes.arrived = distance <= tuning.arrivalRadius && std::abs(heightError) <= tuning.heightBand * 2.0f;
  glm::vec2 wanted(0.0f);
  // Until the climb is done the wanted speed stays zero, so the stick brakes any drift. The
  // distance test also guards the division below.
  if (heightError <= tuning.climbFirst && distance > 1e-3f) {
    // With the defaults, 20 m left gives 22 * 20 / 40 = 11 m/s.
    const float speed = tuning.cruiseSpeed * std::min(1.0f, distance / tuning.brakingDistance);
    wanted = toPoint / distance * speed;
  }
  // The stick works in the nose's axes: forward along it, sideways to its right.
  const glm::vec2 nose = glm::length(Flat(pose.forward)) > 1e-4f ? glm::normalize(Flat(pose.forward)) : glm::vec2(0, 1);
  // A nose along +Z, (0, 1), gives a right of (1, 0), which is +X.
  const glm::vec2 right(nose.y, -nose.x);
  const glm::vec2 gain = (wanted - Flat(pose.velocity)) * tuning.speedGain;
  axes.vertical = Axis(glm::dot(gain, nose));
  axes.horizontal = Axis(glm::dot(gain, right));
  return axes;
}

glm::vec3 StandOffPoint(const glm::vec3& aircraft, const glm::vec3& target, float standOff, float lift, float floor) {
  glm::vec2 away = Flat(aircraft) - Flat(target);
  const float length = glm::length(away);
  // Directly above the target there is no side to keep to, so -Z is taken.
  away = length > 1e-3f ? away / length : glm::vec2(0.0f, -1.0f);
  const glm::vec2 spot = Flat(target) + away * standOff;
  return {spot.x, std::max(target.y + lift, floor), spot.y};
}

glm::vec3 OrbitPoint(const glm::vec3& target, float bearing, float standOff, float height) {
  const float radians = glm::radians(bearing);
  return {target.x + std::sin(radians) * standOff, height, target.z + std::cos(radians) * standOff};
}

float BearingFrom(const glm::vec3& target, const glm::vec3& point) {
  // Inverse of the bearing in OrbitPoint: sine goes with x and cosine with z, hence x first. The
  // result lies between -180 and 180.
  return glm::degrees(std::atan2(point.x - target.x, point.z - target.z));
}

}  // namespace gorvak::BotFlying
