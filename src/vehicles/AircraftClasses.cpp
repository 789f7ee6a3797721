/*
 * Ties the aircraft and controller classes to the names they are registered under. The gunship
 * names share one set of three classes, while the Apache and the F22 each have their own. The
 * names are plain strings, so renaming a class does not change them.
 */
#include "vehicles/AircraftClasses.h"

#include <string>

#include "platform/core/ComponentRegistry.h"
#include "vehicles/Apache.h"
#include "vehicles/ApacheAIController.h"
#include "vehicles/ApacheUserController.h"
#include "vehicles/F22.h"
#include "vehicles/F22AIController.h"
#include "vehicles/F22UserController.h"
#include "vehicles/Helicopter.h"
#include "vehicles/HelicopterAIController.h"
#include "vehicles/HelicopterUserController.h"

namespace gorvak {

namespace {

// The gunships: one class over its body's name.
constexpr const char* kGunships[] = {"Helicopter", "Hind"};

}  // namespace

void RegisterAircraftClasses() {
  // The element is a std::string so that the suffixes can be appended with +; "Hind" gives "Hind",
  // "HindUserController" and "HindAIController".
  for (const std::string gunship : kGunships) {
    ComponentRegistry::Register<Helicopter>(gunship);
    ComponentRegistry::Register<HelicopterUserController>(gunship + "UserController");
    ComponentRegistry::Register<HelicopterAIController>(gunship + "AIController");
  }
  ComponentRegistry::Register<Apache>("Apache");
  ComponentRegistry::Register<ApacheUserController>("ApacheUserController");
  ComponentRegistry::Register<ApacheAIController>("ApacheAIController");
  ComponentRegistry::Register<F22>("F22");
  ComponentRegistry::Register<F22UserController>("F22UserController");
  ComponentRegistry::Register<F22AIController>("F22AIController");
}

}  // namespace gorvak
