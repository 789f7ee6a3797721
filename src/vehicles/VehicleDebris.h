#pragma once

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"

namespace gorvak {

// Where wrecks and their broken parts go, and how they look. The level's
// object "Debris" is shared with broken props.
namespace VehicleDebris {

// "Debris", found in the scene or made.
GameObject& Holder();
// "Effects/Debris_Material"; none (with one warning) when it does not load.
MaterialPtr Material();

}  // namespace VehicleDebris

}  // namespace gorvak
