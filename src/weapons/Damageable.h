#pragma once

#include <string>

#include "weapons/HitData.h"
#include "weapons/ProjectileData.h"

namespace gorvak {

// Whatever a shot or a blast can hurt besides a character: a vehicle, a
// building or a prop. The projectile and area-damage managers find it on the
// object that was hit (a vehicle on the top of its layer) and choose by the
// layer which kind of target it is; on the hero's and the enemies' layers a
// Character answers first.
class Damageable {
 public:
  virtual ~Damageable() = default;

  // Takes the hit; true when this hit destroyed or killed it.
  virtual bool Damage(const ProjectileData& aProjectileData, const HitData& aHitData) = 0;
  // The "Impacts" entry a hit of that damage plays on it.
  virtual std::string GetImpactType(float aDamage) const = 0;
};

}  // namespace gorvak
