#include "missions/SpawnerClasses.h"

#include "missions/Spawner.h"
#include "platform/core/ComponentFields.h"
#include "platform/core/ComponentRegistry.h"

namespace gorvak {

void RegisterSpawnerClasses() {
  ComponentRegistry::Register<Spawner>("Spawner");
  // A placed spawner names its set in "Spawners"; everything else comes
  // from that set when it starts.
  FieldTable<Spawner>("Spawner").Add("spawner", &Spawner::spawner);
}

}  // namespace gorvak
