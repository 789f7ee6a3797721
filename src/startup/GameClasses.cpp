#include "startup/GameClasses.h"

#include "ads/AdsClasses.h"
#include "camera/CameraClasses.h"
#include "characters/CharacterClasses.h"
#include "data/GameLayers.h"
#include "interface/InterfaceClasses.h"
#include "interface/MenuClasses.h"
#include "interface/OutcomePanelClasses.h"
#include "missions/MissionClasses.h"
#include "resources/ResourceClasses.h"
#include "startup/BuildScenes.h"
#include "startup/GameNavigation.h"
#include "startup/StartUpClasses.h"
#include "vehicles/AircraftClasses.h"
#include "vehicles/VehicleClasses.h"
#include "vehicles/DestructibleClasses.h"
#include "weapons/ProjectileKinds.h"

namespace gorvak {

// Each area of the game adds its registration call here. The layer names
// come first: template and scene files name layers.
void RegisterGameClasses() {
  GameLayers::NameHostLayers();
  RegisterStartUpClasses();
  RegisterResourceClasses();
  RegisterInterfaceClasses();
  RegisterMenuClasses();
  RegisterOutcomePanelClasses();
  RegisterCameraClasses();
  RegisterMissionClasses();
  RegisterCharacterClasses();
  RegisterVehicleClasses();
  RegisterAircraftClasses();
  ProjectileKinds::RegisterClasses();
  RegisterDestructibleClasses();
  RegisterAdsClasses();
  RegisterGameNavigation();
}

// The build list, then the scene "StartUp", whose start-up object brings up
// the services and goes on to "Loading" and "Game".
void StartGame() { BuildScenes::LoadStartUp(); }

}  // namespace gorvak
