/*
 * Ties the scene name "StartUpCode" to its type in the component registry.
 */
#include "startup/StartUpClasses.h"

#include "platform/core/ComponentRegistry.h"
#include "startup/StartUpCode.h"

namespace gorvak {

void RegisterStartUpClasses() {
  ComponentRegistry::Register<StartUpCode>("StartUpCode");
}

}  // namespace gorvak
