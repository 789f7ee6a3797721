/*
 * Registers four armoured vehicles, each with a player controller and an AI controller, under the
 * text names by which components are created.
 */
#include "vehicles/ArmourClasses.h"

#include "platform/core/ComponentRegistry.h"
#include "vehicles/MammothTank.h"
#include "vehicles/MammothTankAIController.h"
#include "vehicles/MammothTankUserController.h"
#include "vehicles/MissileTurret.h"
#include "vehicles/MissileTurretAIController.h"
#include "vehicles/MissileTurretUserController.h"
#include "vehicles/Tank.h"
#include "vehicles/TankAIController.h"
#include "vehicles/TankUserController.h"
#include "vehicles/Turret.h"
#include "vehicles/TurretAIController.h"
#include "vehicles/TurretUserController.h"

namespace gorvak {

// Must run before anything looks these classes up by name. Each string equals its class name, and
// the controllers follow one pattern: "Tank" goes with "TankUserController" and
// "TankAIController". Keep to the pattern when adding a vehicle, and change a string only together
// with the data or code that uses it.
void RegisterArmourClasses() {
  ComponentRegistry::Register<Tank>("Tank");
  ComponentRegistry::Register<TankUserController>("TankUserController");
  ComponentRegistry::Register<TankAIController>("TankAIController");
  ComponentRegistry::Register<MammothTank>("MammothTank");
  ComponentRegistry::Register<MammothTankUserController>("MammothTankUserController");
  ComponentRegistry::Register<MammothTankAIController>("MammothTankAIController");
  ComponentRegistry::Register<Turret>("Turret");
  ComponentRegistry::Register<TurretUserController>("TurretUserController");
  ComponentRegistry::Register<TurretAIController>("TurretAIController");
  ComponentRegistry::Register<MissileTurret>("MissileTurret");
  ComponentRegistry::Register<MissileTurretUserController>("MissileTurretUserController");
  ComponentRegistry::Register<MissileTurretAIController>("MissileTurretAIController");
}

}  // namespace gorvak
