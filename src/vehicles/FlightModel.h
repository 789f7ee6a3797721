#pragma once

#include <glm/glm.hpp>

namespace gorvak {

// The helicopters' flight values: constants of the families, not data.
struct FlightTuning {
  float maxSpeed = 50.0f;                              // target speed per local axis, units per second
  glm::vec3 accelerationMultiplier{1.4f, 1.4f, 1.4f};  // drive gain: x sideways, y vertical, z forward
  glm::vec3 dragMultiplier{0.9f, 0.95f, 0.9f};         // damping gain per local axis
  float maxPitchAngle = 25.0f;                         // degrees, nose down at full forward speed
  float maxRollAngle = 25.0f;                          // degrees at full sideways speed
};

// What the pilot holds this frame.
struct FlightControls {
  float horAxis = 0.0f;  // sideways, -1..1
  float verAxis = 0.0f;  // forward, -1..1
  bool up = false;
  bool down = false;
};

// The helicopter's body-relative force for one frame, in newtons: each held
// axis drives the local speed towards +-maxSpeed, and every axis is damped.
// The vehicle adds it once a frame; it acts for the frame's time.
glm::vec3 HelicopterFlightForce(const FlightTuning& tuning, const FlightControls& controls,
                                const glm::vec3& localVelocity, float mass);

// The visible body's tilt with the speed, degrees: x the pitch (nose down
// flying forward), y the roll. Flying backwards faster than maxSpeed pitches
// beyond maxPitchAngle, and only one side of the roll is limited.
glm::vec2 HelicopterTilt(const FlightTuning& tuning, const glm::vec3& localVelocity);

// The rotor loop's pitch: 0.6 at rest, 1 from a speed of 0.4 x maxSpeed.
float RotorSoundPitch(const glm::vec3& localVelocity, float maxSpeed);

// The speed the jet's engine holds: boost wins over brake.
float JetTargetSpeed(float maxSpeed, bool boost, bool brake);

// The jet's body-relative force for one frame: thrust towards the target
// speed, and the side and vertical drift damped hard so it flies where its
// nose points.
glm::vec3 JetThrustForce(float targetSpeed, const glm::vec3& localVelocity, float mass);

}  // namespace gorvak
