/*
 * Registers five behaviour classes with the component registry, each under a string equal to its
 * class name.
 */
#include "interface/MenuClasses.h"

#include "interface/DeerMenuScript.h"
#include "interface/LoaderScript.h"
#include "interface/MenuPanel.h"
#include "interface/MissionSelectPanel.h"
#include "interface/RandomLoadingBackgroundScript.h"
#include "platform/core/ComponentRegistry.h"

namespace gorvak {

// Files ask for a class by this string, so a renamed class must keep its string or the files must
// change with it.
void RegisterMenuClasses() {
  ComponentRegistry::Register<MenuPanel>("MenuPanel");
  ComponentRegistry::Register<MissionSelectPanel>("MissionSelectPanel");
  ComponentRegistry::Register<DeerMenuScript>("DeerMenuScript");
  ComponentRegistry::Register<LoaderScript>("LoaderScript");
  ComponentRegistry::Register<RandomLoadingBackgroundScript>("RandomLoadingBackgroundScript");
}

}  // namespace gorvak
