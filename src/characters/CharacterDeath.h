#pragma once

#include "weapons/ProjectileData.h"

namespace gorvak {

class Character;

// What a killed enemy or boss leaves behind, shared by both.

// A strong kill: the animation goes, the body turns towards the shot (level)
// and child 1 takes a box and a rigid body and is pushed along the shot.
void ThrowBody(Character& character, const ProjectileData& aProjectileData);

// The end of every kill: the character's spawners start and its pickups fall
// where it stands, its object goes `removeAfter` seconds later, and it is
// booked as a destroyed target with its score.
void LeaveBehind(Character& character, float removeAfter);

}  // namespace gorvak
