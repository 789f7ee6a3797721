#pragma once

#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/render/SurfaceRenderer.h"
#include "vehicles/ArmourLayout.h"
#include "vehicles/Car.h"

namespace gorvak {

// What the tank and the heavy tank share: the car's raycast suspension and
// drive with the hull's own rules (never asleep, rays on "Default" and
// "Buildings" only, the force factor "mass" from data, no braking, full
// steering at any speed, no drift, coasting drag only with the throttle
// released), two tracks whose treads scroll with the speed, and a turret a
// leaving hero stands on.
class TrackedVehicle : public Car {
 public:
  Handle<GameObject> tankTrackLeft;
  Handle<GameObject> tankTrackRight;
  // The tracks' renderers, each with its own copy of the track material.
  Handle<SurfaceRenderer> trackLeft;
  Handle<SurfaceRenderer> trackRight;

  // On its roof or side and stopped for 2 s: it is stopped dead, not righted.
  void ResetTank();
  std::string StateName() const override;

  // The hull's rules within the car's drive.
  static const HullRules kTankRules;

 protected:
  // The body, the wheels and the tracks, once the drive settings are read
  // into carData: a rigid body of the vehicle's mass with the host's other
  // defaults, convex colliders, the wheels and centre of mass, the body's
  // friction and the suspension's ray length.
  void SetUpHull(const ArmourLayout& aLayout);
  void UpdateSpecific() override;
  // Tanks leave no skid marks or drift smoke.
  void EnterVehicleSpecific() override {}
  void ExitVehicleSpecific() override {}
  void UpsideDown() override { ResetTank(); }
  // How far the treads move per unit of forward speed, and per unit of
  // turn rate, each frame.
  virtual float TrackSpeedMultiplier() const = 0;
  virtual float TrackSpeedMultiplier2() const = 0;
  virtual std::string_view ClassName() const = 0;

 private:
  void ScrollTracks();
};

// A part the tank cannot do without; a template error otherwise.
GameObject& ArmourPart(const GameObject& aRoot, std::string_view aPath);

}  // namespace gorvak
