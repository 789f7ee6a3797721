/*
 * Enters the two destructible behaviours in the component registry, each under the name of its
 * class.
 */
#include "vehicles/DestructibleClasses.h"

#include "platform/core/ComponentRegistry.h"
#include "vehicles/Destructible.h"
#include "vehicles/DestructibleBuilding.h"

namespace gorvak {

void RegisterDestructibleClasses() {
  ComponentRegistry::Register<Destructible>("Destructible");
  ComponentRegistry::Register<DestructibleBuilding>("DestructibleBuilding");
}

}  // namespace gorvak
