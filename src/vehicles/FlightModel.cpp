#include "vehicles/FlightModel.h"

#include <algorithm>

namespace gorvak {

namespace {

// One axis's drive: towards +V for a positive input, towards -V for a
// negative one, scaled by how far the input is pushed.
float AxisDrive(float input, float speed, float gain, float maxSpeed, float mass) {
  if (input > 0.0f) return gain * (maxSpeed - speed) * input * mass;
  if (input < 0.0f) return -(gain * (-maxSpeed - speed) * input * mass);
  return 0.0f;
}

}  // namespace

glm::vec3 HelicopterFlightForce(const FlightTuning& tuning, const FlightControls& controls,
                                const glm::vec3& localVelocity, float mass) {
  const glm::vec3& a = tuning.accelerationMultiplier;
  const glm::vec3& d = tuning.dragMultiplier;
  const float v = tuning.maxSpeed;
  glm::vec3 force(0.0f);
  force.x = AxisDrive(controls.horAxis, localVelocity.x, a.x, v, mass);
  // Both buttons held: the two targets cancel and only -2 a.y lv.y m stays.
  if (controls.up) force.y += (v - localVelocity.y) * mass * a.y;
  if (controls.down) force.y += (-v - localVelocity.y) * mass * a.y;
  force.z = AxisDrive(controls.verAxis, localVelocity.z, a.z, v, mass);
  force -= localVelocity * d * mass;
  return force;
}

glm::vec2 HelicopterTilt(const FlightTuning& tuning, const glm::vec3& localVelocity) {
  const float v = tuning.maxSpeed;
  return {std::min(1.0f, localVelocity.z / v) * tuning.maxPitchAngle,
          std::max(-1.0f, -localVelocity.x / v) * tuning.maxRollAngle};
}

float RotorSoundPitch(const glm::vec3& localVelocity, float maxSpeed) {
  return std::min(1.0f, glm::length(localVelocity) / maxSpeed + 0.6f);
}

float JetTargetSpeed(float maxSpeed, bool boost, bool brake) {
  if (boost) return maxSpeed + 35.0f;
  if (brake) return maxSpeed - 35.0f;
  return maxSpeed;
}

glm::vec3 JetThrustForce(float targetSpeed, const glm::vec3& localVelocity, float mass) {
  return {-localVelocity.x * mass * 5.0f, -localVelocity.y * mass * 5.0f,
          2.0f * (targetSpeed - localVelocity.z) * mass};
}

}  // namespace gorvak
