#pragma once

#include "weapons/Rocket.h"

namespace gorvak {

// The attack helicopter's unguided rocket: it leaves turned at random about
// its axis and bends a little every frame (so its arc follows the frame
// rate), while its ray keeps testing the launch direction.
class ApacheRocket : public Rocket {
 protected:
  void InitializeSpecific() override;
  void UpdateSpecific() override;
  std::string AreaDamageName() const override { return "Small"; }
  const char* TrailPath() const override { return "Effects/MissileTrail_Prefab"; }
  float TrailLinger() const override { return 2.0f; }
  bool HomesOn() const override { return false; }
  // The roll about its own axis is all the launch changes.
  bool ScattersAtLaunch() const override { return false; }
};

}  // namespace gorvak
