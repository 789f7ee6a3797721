#pragma once

#include "weapons/Rocket.h"

namespace gorvak {

// A missile: it homes only on a hero, a vehicle or a destructible it was
// fired at, following the target as it moves and flying on to its last place
// when it is gone; its blast is always the small one.
class Missile : public Rocket {
 protected:
  std::string ExplosionName() const override { return "DefaultSmall"; }
  std::string AreaDamageName() const override { return "Small"; }
  const char* TrailPath() const override { return "Effects/MissileTrail_Prefab"; }
  float TrailLinger() const override { return 2.0f; }
  bool HomesOn() const override;
  bool Steer() override;
};

// The jet's missile: a missile of its own kind.
class F22Missile : public Missile {};

}  // namespace gorvak
