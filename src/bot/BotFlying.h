#pragma once

#include <glm/glm.hpp>

namespace gorvak {

// Where a helicopter is, as its pilot sees it.
struct AirPose {
  glm::vec3 position{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};  // the nose
  glm::vec3 velocity{0.0f};             // metres per second, the world's axes
  float groundHeight = 0.0f;            // the height of the ground below it
};

// One frame of a helicopter's stick and buttons: "Horizontal" slides
// sideways, "Vertical" flies forward, "Jump" climbs and "Crouch" sinks (the
// nose turns with the look axes, see BotViewAim).
struct FlightAxes {
  float horizontal = 0.0f;
  float vertical = 0.0f;
  bool up = false;
  bool down = false;
  bool arrived = false;  // within reach of the point, at its height
};

// Flying a gunship as a player would: climb to a safe height first, then
// slide across the ground towards the point at a speed that falls with the
// distance left, so it comes to a hover there instead of overshooting.
namespace BotFlying {

struct PilotTuning {
  float cruiseSpeed = 22.0f;      // metres per second across the ground
  float brakingDistance = 40.0f;  // the speed falls off within this
  float arrivalRadius = 6.0f;
  float heightBand = 2.0f;  // metres of height error held without a button
  float speedGain = 0.15f;  // axis per metre per second of speed to gain
  float climbFirst = 8.0f;  // more than this below the wanted height: climb before moving
};

FlightAxes Fly(const AirPose& pose, const glm::vec3& point, const PilotTuning& tuning);

// The point to hover at to fight something at this height: standOff metres
// from it across the ground on the side the aircraft is on, lift metres
// above it, and never below the height floor.
glm::vec3 StandOffPoint(const glm::vec3& aircraft, const glm::vec3& target, float standOff, float lift, float floor);

// The point on a circle of radius standOff round the target, at the bearing
// (degrees from +Z towards +X, seen from the target) and the height given.
glm::vec3 OrbitPoint(const glm::vec3& target, float bearing, float standOff, float height);

// The bearing of a point seen from the target, degrees.
float BearingFrom(const glm::vec3& target, const glm::vec3& point);

}  // namespace BotFlying

}  // namespace gorvak
