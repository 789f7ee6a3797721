/*
 * Makes Spawner known to the component registry under the name "Spawner".
 */
#include "missions/SpawnerClasses.h"

#include "missions/Spawner.h"
#include "platform/core/ComponentRegistry.h"

namespace gorvak {

void RegisterSpawnerClasses() { ComponentRegistry::Register<Spawner>("Spawner"); }

}  // namespace gorvak
