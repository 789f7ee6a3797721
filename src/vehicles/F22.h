#pragma once

#include <string>

#include "vehicles/F22Data.h"
#include "vehicles/Vehicle.h"

namespace gorvak {

// The jet: missiles from four rails at the point under the screen's centre
// and bombs straight down for the player; the AI flies a kinematic patrol
// and bombing runs. Its set-up that depends on where it was placed (the
// 10 m lift of an AI jet, the climb-out point, the patrol marker) runs once
// it stands at its spawn point.
class F22 : public Vehicle {
 public:
  F22Data f22Data;

  // The climb-out point's distance ahead of where it was placed.
  static constexpr float kLiftOffReach = 300.0f;
  // An AI jet starts this much above where it was placed.
  static constexpr float kLift = 10.0f;

  // The exhausts' flames and trails on and off.
  void ActivateRearThrust();
  void DeactivateRearThrust();
  void SetEngineSoundOn(bool on);
  std::string StateName() const override;
  // The climb-out point for the root as it stands: 300 ahead and baseHeight
  // up; a jet already above baseHeight heads for that height instead.
  glm::vec3 LiftOffTargetFrom(const glm::vec3& aPosition, const glm::vec3& aForward) const;
  // What a missile fired along this ray (the view's) homes on: the first
  // thing on the shots' layers, never the jet itself; none when that is all
  // the ray meets.
  GameObject* MissileTarget(const glm::vec3& anOrigin, const glm::vec3& aDirection) const;
  // What a bomb dropped now falls on: the first thing straight below.
  GameObject* BombTarget() const;

 protected:
  void InitializeSpecific() override;
  void PlacedSpecific() override;

 private:
  void SetThrust(bool on);
};

}  // namespace gorvak
