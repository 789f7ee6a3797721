#pragma once

#include <string>

#include "data/RecordFields.h"
#include "platform/core/Handle.h"

namespace gorvak {

class CarSound;

// A car's handling from its "CarSettings" entry (named by the vehicle's
// typeSetting), and the speeds the engine sound reads each frame.
struct CarData {
  float maxSpeed = 0.0f;
  float maxSpeedInverse = 0.0f;  // top reverse speed, -0.5 x maxSpeed (set after reading)
  float accelerationGain = 0.0f;
  float decelerationGain = 0.0f;
  float turnGain = 0.0f;
  float drag = 0.0f;
  float angularDrag = 0.0f;
  float grip = 0.0f;
  float driftGrip = 0.0f;
  float strength = 80.0f;      // suspension spring
  float damping = 0.0f;        // suspension damper
  float hoverOffset = 0.08f;   // travel below the wheel; the ray length once wheel 0's radius is added
  float mass = 0.0f;           // the vehicle's mass (set after reading)
  float maxWheelTurn = 45.0f;  // degrees the front wheels show at full lock
  float currentSpeed = 0.0f;
  float currentSpeedPerc = 0.0f;
  std::string soundSet;  // "CarSoundSettings" entry
  Handle<CarSound> sound;

  static const RecordFields<CarData>& DataFields();
};

}  // namespace gorvak
