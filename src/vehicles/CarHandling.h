#pragma once

namespace gorvak {

struct CarData;

// The car's handling rules as plain numbers, so each can be checked alone.
namespace CarHandling {

// Below this share of the full gain the steering does nothing.
constexpr float kSteerCutOff = 0.05f;
// Full steering from this share of top speed up.
constexpr float kFullSteerShare = 0.225f;
// The drive force stops growing beyond this speed difference.
constexpr float kDriveCap = 30.0f;
constexpr float kAxisDeadZone = 0.01f;

// The steering factor at forward speed |speed|.
float SteeringFactor(const CarData& aCarData, float aForwardSpeed);
// The forward drive force (the body's z) for a throttle at a forward speed,
// with aGround the share of wheels that touch.
float DriveForce(const CarData& aCarData, float aThrottle, float aForwardSpeed, float aGround);
// On "PC" pulling against the motion brakes, and braking does not steer.
bool Braking(bool aPc, float aThrottle, float aForwardSpeed);
// The grip in force after one step: drift held drops it to the drift
// grip, then it climbs back by 0.1 a step. aSlip is the recovery flag.
float StepGrip(const CarData& aCarData, bool aDrift, float aGrip, bool& aSlip);

}  // namespace CarHandling

}  // namespace gorvak
