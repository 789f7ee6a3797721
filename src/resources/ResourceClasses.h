#pragma once

namespace gorvak {

// Registers the pool and clean-up behaviours by name.
void RegisterResourceClasses();

}  // namespace gorvak
