#pragma once

namespace gorvak {

// Registers the vehicle base, its controllers and effects by name.
void RegisterVehicleClasses();

}  // namespace gorvak
