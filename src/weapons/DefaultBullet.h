#pragma once

#include "weapons/Projectile.h"

namespace gorvak {

// A bullet: straight on at its speed; what it hits takes the shot's damage.
class DefaultBullet : public Projectile {};

}  // namespace gorvak
