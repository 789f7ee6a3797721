/*
 * Makes the vehicle components creatable by class name. The vehicle manager looks a vehicle's
 * class up in the component registry before adding it, so a class that is not registered when a
 * vehicle is set up ends in a logged error and no vehicle.
 */
#include "vehicles/VehicleClasses.h"

#include "platform/core/ComponentRegistry.h"
#include "vehicles/ArmourClasses.h"
#include "vehicles/Car.h"
#include "vehicles/CarSound.h"
#include "vehicles/CarUserController.h"
#include "vehicles/ParticleOffset.h"
#include "vehicles/Skidmarks.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleDamageEffect.h"
#include "vehicles/VehicleInputController.h"

namespace gorvak {

void RegisterVehicleClasses() {
  ComponentRegistry::Register<Vehicle>("Vehicle");
  ComponentRegistry::Register<VehicleInputController>("VehicleInputController");
  ComponentRegistry::Register<EmptyVehicleController>("EmptyVehicleController");
  ComponentRegistry::Register<VehicleDamageEffect>("VehicleDamageEffect");
  ComponentRegistry::Register<ParticleOffset>("ParticleOffset");
  ComponentRegistry::Register<Car>("Car");
  ComponentRegistry::Register<CarUserController>("CarUserController");
  ComponentRegistry::Register<CarSound>("CarSound");
  ComponentRegistry::Register<Skidmarks>("Skidmarks");
  // The armour classes have their own list; this call covers them too.
  RegisterArmourClasses();
}

}  // namespace gorvak
