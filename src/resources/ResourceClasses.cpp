/*
 * Ties three component classes to the text keys the registry knows them by; renaming a class in
 * C++ does not change its key.
 */
#include "resources/ResourceClasses.h"

#include "platform/core/ComponentRegistry.h"
#include "resources/AutoDestruct.h"
#include "resources/DestroyOnParticlesDone.h"
#include "resources/PoolVisualizer.h"

namespace gorvak {

void RegisterResourceClasses() {
  ComponentRegistry::Register<DestroyOnParticlesDone>("DestroyOnParticlesDone");
  ComponentRegistry::Register<PoolVisualizer>("PoolVisualizer");
  ComponentRegistry::Register<AutoDestruct>("AutoDestruct");
}

}  // namespace gorvak
