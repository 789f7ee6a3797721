#pragma once

#include <glm/glm.hpp>

namespace gorvak {

// Where a car or a tank stands, as its driver sees it.
struct GroundPose {
  glm::vec3 position{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};  // the hull's nose
  float forwardSpeed = 0.0f;            // metres per second along the nose, negative backing up
};

// How a driver handles one family of ground vehicles.
struct DriveTuning {
  float fullLockAngle = 35.0f;  // a heading error this large (degrees) steers all the way
  float arrivalRadius = 6.0f;   // close enough: stop here
  float slowRadius = 25.0f;     // within this the throttle eases off
  float cruiseSpeed = 18.0f;    // metres per second the driver keeps to on the way
  float reverseAngle = 120.0f;  // a target further behind than this is backed towards
  bool turnsOnTheSpot = false;  // a tank steers at any speed, a car only rolling
};

// The "Horizontal" and "Vertical" axes of one frame behind the wheel.
struct DriveAxes {
  float horizontal = 0.0f;  // steering, +1 right
  float vertical = 0.0f;    // throttle, +1 forward, -1 brake and reverse
  bool arrived = false;
};

// Steering a ground vehicle to a point as a player would with the keys: turn
// the nose towards it, ease off in sharp turns and near the end, back up to a
// point far behind (a car), stop on arrival.
namespace BotDriving {

// Heading error from the nose to the point across the ground, degrees,
// positive when the point lies to the right.
float HeadingError(const GroundPose& pose, const glm::vec3& target);

DriveAxes Steer(const GroundPose& pose, const glm::vec3& target, const DriveTuning& tuning);

DriveTuning CarTuning();
DriveTuning TankTuning();

}  // namespace BotDriving

}  // namespace gorvak
