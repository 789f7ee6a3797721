#pragma once

namespace gorvak {

// Registers the destructibles' behaviours by name.
void RegisterDestructibleClasses();

}  // namespace gorvak
