#pragma once

namespace gorvak {

// Registers the spawner behaviour, so scenes and templates can place it.
void RegisterSpawnerClasses();

}  // namespace gorvak
