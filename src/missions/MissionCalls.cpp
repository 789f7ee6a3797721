/*
 * Fills the table of calls through which a mission is set up, switched and reset. The entries
 * capture nothing and look their manager up when they are called, so building the table touches no
 * manager. MissionManager decides when each entry runs; the only order fixed here is that of the
 * initialize steps.
 */
#include "missions/MissionCalls.h"

#include "camera/CameraManager.h"
#include "characters/CharacterManager.h"
#include "missions/PickUpManager.h"
#include "missions/ShopItemManager.h"
#include "missions/SpawnerManager.h"
#include "resources/PoolManager.h"
#include "startup/CursorManager.h"
#include "startup/Scripts.h"
#include "weapons/AreaDamageManager.h"
#include "weapons/ExplosionManager.h"
#include "weapons/ImpactManager.h"
#include "weapons/ProjectileManager.h"
#include "weapons/WeaponManager.h"

namespace gorvak {

MissionCalls MissionCalls::Default() {
  MissionCalls calls;
  // MissionManager::InitializeManagers runs these front to back, before the hero, the shop items
  // and the mission's content are placed, so moving a line changes the set-up order.
  calls.initializeSteps = {
      {"PoolManager", [] { PoolManager::Get().Initialize(); }},
      {"CharacterManager", [] { CharacterManager::Get().Initialize(); }},
      {"VehicleManager", [] { VehicleManager::Get().Initialize(); }},
      {"ProjectileManager", [] { ProjectileManager::Get().Initialize(); }},
      {"PickUpManager", [] { PickUpManager::Get().Initialize(); }},
      {"SpawnerManager", [] { SpawnerManager::Get().Initialize(); }},
      {"ImpactManager", [] { ImpactManager::Get().Initialize(); }},
      {"ExplosionManager", [] { ExplosionManager::Get().Initialize(); }},
      {"DestructibleManager", [] { DestructibleManager::Get().Initialize(); }},
      {"AreaDamageManager", [] { AreaDamageManager::Get().Initialize(); }},
      {"WeaponManager", [] { WeaponManager::Get().Initialize(); }},
  };
  // The result is passed back so that BuildUser can report a placement that failed.
  calls.addHero = [](GameObject& aSpawnObject) {
    return CharacterManager::Get().AddCharacter("Gorvak", CharacterManager::CONTROLLER::User, aSpawnObject);
  };
  calls.cameraSettings = [](std::string_view aSetting) { CameraManager::Get().UpdateSettings(aSetting); };
  calls.initializeShopItems = [] { ShopItemManager::Get().InitializeShopItems(); };
  calls.addDestructiblesFromChildren = [](GameObject& aParent, const DestructibleRequest& aRequest) {
    DestructibleManager::Get().AddDestructiblesFromChildren(aParent, aRequest);
  };
  calls.addVehiclesFromChildren = [](GameObject& aParent, VehicleManager::CONTROLLER aController, bool aCreateMapIcon) {
    VehicleManager::Get().AddVehiclesFromChildren(aParent, aController, aCreateMapIcon);
  };
  // The state travels as the text "true" or "false" because the operation is called by name with a
  // text argument.
  calls.heroInput = [](bool aState) {
    // The hero is a later arrival; until it registers there is nobody to steer.
    if (Behaviour* hero = Scripts::Get().gorvak.get()) hero->CallOperation("AllowInput", aState ? "true" : "false");
  };
  calls.cameraInput = [](bool aState) { CameraManager::Get().AllowInput(aState); };
  calls.enemiesInput = [](bool aState) { CharacterManager::Get().AllowInputEnemies(aState); };
  calls.vehiclesActive = [](bool aState) { VehicleManager::Get().SetVehiclesActive(aState); };
  calls.spawnersActive = [](bool aState) { SpawnerManager::Get().SetSpawnersActive(aState); };
  // Takes the cursor's own state: MissionInput passes the opposite of the input state, so the
  // cursor shows while input is off.
  calls.showCursor = [](bool aState) { CursorManager::SetCursor(aState); };
  calls.resetSpawners = [] { SpawnerManager::Get().Reset(); };
  calls.resetVehicles = [] { VehicleManager::Get().Reset(); };
  return calls;
}

}  // namespace gorvak
