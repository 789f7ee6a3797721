/*
 * Registers the mission components under their scene names, then has the spawner classes register
 * theirs; it must run before a scene attaches any of them by name.
 */
#include "missions/MissionClasses.h"

#include "missions/LevelScript.h"
#include "missions/Mission.h"
#include "missions/PickUp.h"
#include "missions/SpawnerClasses.h"
#include "missions/TriggerInterface.h"
#include "platform/core/ComponentRegistry.h"

namespace gorvak {

void RegisterMissionClasses() {
  ComponentRegistry::Register<LevelScript>("LevelScript");
  ComponentRegistry::Register<Mission>("Mission");
  ComponentRegistry::Register<PickUp>("PickUp");
  ComponentRegistry::Register<TriggerInterface>("TriggerInterface");
  RegisterSpawnerClasses();
}

}  // namespace gorvak
