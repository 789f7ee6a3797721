/*
 * Turns throttle, speed and grip into steering, force and slip by plain arithmetic on the CarData
 * passed in. Nothing is stored here: the caller keeps the grip and the slip flag between steps.
 */
#include "vehicles/CarHandling.h"

#include <algorithm>
#include <cmath>

#include "vehicles/CarData.h"

namespace gorvak {

namespace {

constexpr float kGripRecovery = 0.1f;

}  // namespace

float CarHandling::SteeringFactor(const CarData& aCarData, float aForwardSpeed) {
  const float speed = std::abs(aForwardSpeed);
  const float full = kFullSteerShare * aCarData.maxSpeed;
  if (speed > full) return aCarData.turnGain;
  // With a top speed of 0, a car at rest would divide 0 by 0 below.
  if (!(full > 0.0f)) return 0.0f;
  const float factor = (speed / full) * aCarData.turnGain;
  return factor < kSteerCutOff ? 0.0f : factor;
}

float CarHandling::DriveForce(const CarData& aCarData, float aThrottle, float aForwardSpeed, float aGround) {
  if (aThrottle > kAxisDeadZone) {
    return aGround * aThrottle * aCarData.mass * std::min(aCarData.maxSpeed - aForwardSpeed, kDriveCap) *
           aCarData.accelerationGain;
  }
  if (aThrottle < -kAxisDeadZone) {
    // At rest with maxSpeedInverse -20, full reverse gives -(-1 x -20) = -20 times ground share,
    // mass and gain.
    return -(aGround * aThrottle * aCarData.mass * (aCarData.maxSpeedInverse - aForwardSpeed) *
             aCarData.decelerationGain);
  }
  return 0.0f;
}

bool CarHandling::Braking(bool aPc, float aThrottle, float aForwardSpeed) {
  if (!aPc) return false;
  return (aForwardSpeed < 0.0f && aThrottle > kAxisDeadZone) || (aForwardSpeed > 0.0f && aThrottle < -kAxisDeadZone);
}

float CarHandling::StepGrip(const CarData& aCarData, bool aDrift, float aGrip, bool& aSlip) {
  if (aDrift) {
    aSlip = true;
    // The climb below runs in the same step: with grip 3 and drift grip 1, a held drift returns
    // 1.1.
    aGrip = aCarData.driftGrip;
  }
  if (aSlip) {
    if (aGrip < aCarData.grip) aGrip += kGripRecovery;
    if (aGrip > aCarData.grip) {
      aGrip = aCarData.grip;
      aSlip = false;
    }
  }
  return aGrip;
}

}  // namespace gorvak
