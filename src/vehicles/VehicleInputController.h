#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace gorvak {

// The control values every vehicle controller fills and every vehicle
// family reads: the base of the user, AI and empty controllers, attached to
// the vehicle's root. The vehicle switches it on only while it runs and
// takes input.
class VehicleInputController : public Behaviour {
 public:
  std::string type = "Empty";  // "Empty", "User" or "AI"
  float verAxis = 0.0f;        // throttle or pitch, -1..1
  float horAxis = 0.0f;        // steering or yaw, -1..1
  bool verAxisAsBool = false;
  bool horAxisAsBool = false;
  bool drift = false;
  bool primaryFire = false;
  bool secondaryFire = false;
  bool use = false;  // the enter and leave button, this frame
  bool up = false;
  bool down = false;
  bool horn = false;  // the horn button held

  // After it is attached: finds what it drives.
  virtual void Initialize() {}
  // Clears the values (nothing in the base).
  virtual void Reset() {}
  // When it is replaced: undoes what Initialize set up, then removes itself.
  virtual void Destroy();

 protected:
  // A weapon the player fires by holding its button: held, its reload runs
  // down by the frame's time and it fires whenever the reload has run out,
  // which starts the reload again; let go, the next press fires at once.
  static bool FiresWhileHeld(bool held, float& currentRof, float rof, float deltaTime);
};

// The controller of parked and dead vehicles, and of every kind whose class
// does not exist: it writes nothing.
class EmptyVehicleController : public VehicleInputController {};

}  // namespace gorvak
