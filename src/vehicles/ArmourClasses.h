#pragma once

namespace gorvak {

// The tanks, the heavy tank, the turrets and their controllers, by the
// names the vehicle manager looks them up by.
void RegisterArmourClasses();

}  // namespace gorvak
