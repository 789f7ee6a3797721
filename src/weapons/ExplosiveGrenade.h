#pragma once

#include "weapons/Explosive.h"

namespace gorvak {

// The hand grenade: thrown along the hero's facing, it flies and bursts as
// the projectile "Grenade".
class ExplosiveGrenade final : public Explosive {
 public:
  ExplosiveGrenade() : Explosive("ExplosiveGrenade") {}
};

}  // namespace gorvak
