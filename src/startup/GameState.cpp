#include "startup/GameState.h"

#include "camera/AmbientManager.h"
#include "camera/CameraManager.h"
#include "characters/CharacterManager.h"
#include "characters/GadgetManager.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "interface/AtlasManager.h"
#include "interface/KLocalization.h"
#include "missions/MissionManager.h"
#include "missions/PickUpManager.h"
#include "missions/ShopItemManager.h"
#include "missions/SpawnerManager.h"
#include "platform/core/SceneManager.h"
#include "resources/PoolManager.h"
#include "startup/RunOverrides.h"
#include "startup/Scripts.h"
#include "startup/WindowPlacement.h"
#include "vehicles/DestructibleManager.h"
#include "vehicles/VehicleManager.h"
#include "weapons/AreaDamageManager.h"
#include "weapons/ExplosionManager.h"
#include "weapons/ImpactManager.h"
#include "weapons/ProjectileManager.h"
#include "weapons/WeaponManager.h"

namespace gorvak {

// Every manager of the game, in the order start-up fills them; they go in the
// reverse order.
struct GameState::Managers {
  Data data;
  GameData gameData;
  KLocalization localization;
  AtlasManager atlases;
  AmbientManager ambient;
  CameraManager cameras;
  PoolManager pools;
  MissionManager missions;
  // The per-mission managers, in the order a mission sets them up.
  CharacterManager characters;
  VehicleManager vehicles;
  ProjectileManager projectiles;
  PickUpManager pickUps;
  SpawnerManager spawners;
  ImpactManager impacts;
  ExplosionManager explosions;
  DestructibleManager destructibles;
  AreaDamageManager areaDamage;
  WeaponManager weapons;
  GadgetManager gadgets;
  ShopItemManager shopItems;
  Scripts scripts;
  RunOverrides runOverrides;
  WindowPlacement window;
  bool startUpRanOnce = false;
};

GameState::GameState() : managers_(std::make_unique<Managers>()), previous_(ServiceSlot<GameState>::Find()) {
  Install();
  Listen();
}

GameState::~GameState() {
  SceneManager::SetReplacedListener({});
  managers_.reset();
  Uninstall();
  if (previous_) {
    previous_->Install();
    previous_->Listen();
  }
}

void GameState::Listen() {
  SceneManager::SetReplacedListener([this](const std::string& scene) { OnSceneReplaced(scene); });
}

void GameState::Install() {
  ServiceSlot<GameState>::Install(this);
  Managers& m = *managers_;
  ServiceSlot<Data>::Install(&m.data);
  ServiceSlot<GameData>::Install(&m.gameData);
  ServiceSlot<KLocalization>::Install(&m.localization);
  ServiceSlot<AtlasManager>::Install(&m.atlases);
  ServiceSlot<AmbientManager>::Install(&m.ambient);
  ServiceSlot<CameraManager>::Install(&m.cameras);
  ServiceSlot<PoolManager>::Install(&m.pools);
  ServiceSlot<MissionManager>::Install(&m.missions);
  ServiceSlot<CharacterManager>::Install(&m.characters);
  ServiceSlot<VehicleManager>::Install(&m.vehicles);
  ServiceSlot<ProjectileManager>::Install(&m.projectiles);
  ServiceSlot<PickUpManager>::Install(&m.pickUps);
  ServiceSlot<SpawnerManager>::Install(&m.spawners);
  ServiceSlot<ImpactManager>::Install(&m.impacts);
  ServiceSlot<ExplosionManager>::Install(&m.explosions);
  ServiceSlot<DestructibleManager>::Install(&m.destructibles);
  ServiceSlot<AreaDamageManager>::Install(&m.areaDamage);
  ServiceSlot<WeaponManager>::Install(&m.weapons);
  ServiceSlot<GadgetManager>::Install(&m.gadgets);
  ServiceSlot<ShopItemManager>::Install(&m.shopItems);
  ServiceSlot<Scripts>::Install(&m.scripts);
  ServiceSlot<RunOverrides>::Install(&m.runOverrides);
  ServiceSlot<WindowPlacement>::Install(&m.window);
  // Made by the registry at start-up; none before.
  ServiceSlot<AudioManager>::Install(m.scripts.audioManager.get());
}

void GameState::Uninstall() {
  ServiceSlot<WindowPlacement>::Install(nullptr);
  ServiceSlot<RunOverrides>::Install(nullptr);
  ServiceSlot<AudioManager>::Install(nullptr);
  ServiceSlot<Scripts>::Install(nullptr);
  ServiceSlot<ShopItemManager>::Install(nullptr);
  ServiceSlot<GadgetManager>::Install(nullptr);
  ServiceSlot<WeaponManager>::Install(nullptr);
  ServiceSlot<AreaDamageManager>::Install(nullptr);
  ServiceSlot<DestructibleManager>::Install(nullptr);
  ServiceSlot<ExplosionManager>::Install(nullptr);
  ServiceSlot<ImpactManager>::Install(nullptr);
  ServiceSlot<SpawnerManager>::Install(nullptr);
  ServiceSlot<PickUpManager>::Install(nullptr);
  ServiceSlot<ProjectileManager>::Install(nullptr);
  ServiceSlot<VehicleManager>::Install(nullptr);
  ServiceSlot<CharacterManager>::Install(nullptr);
  ServiceSlot<MissionManager>::Install(nullptr);
  ServiceSlot<PoolManager>::Install(nullptr);
  ServiceSlot<CameraManager>::Install(nullptr);
  ServiceSlot<AmbientManager>::Install(nullptr);
  ServiceSlot<AtlasManager>::Install(nullptr);
  ServiceSlot<KLocalization>::Install(nullptr);
  ServiceSlot<GameData>::Install(nullptr);
  ServiceSlot<Data>::Install(nullptr);
  ServiceSlot<GameState>::Install(nullptr);
}

void GameState::Reset() {
  // The old managers go while the slots still lead to them: a service that
  // lets go of its sound sources may still read the settings.
  managers_.reset();
  managers_ = std::make_unique<Managers>();
  Install();
}

void GameState::OnSceneReplaced(const std::string&) {
  Managers& m = *managers_;
  Scripts& scripts = m.scripts;
  scripts.levelScript.reset();
  scripts.interfaceScript.reset();
  scripts.gorvak.reset();
  scripts.map.reset();
  scripts.gamePanel.reset();
  // The cameras went with the scene; the level makes new ones.
  m.cameras = CameraManager{};
  // Each interface controller makes its atlases anew.
  m.atlases = AtlasManager{};
  // The pools' holders went with the scene; the next mission makes new ones.
  const bool poolDebug = m.pools.debug;
  m.pools = PoolManager{};
  m.pools.debug = poolDebug;
  m.localization.DropDestroyedObjects();
  // The spawners and their holder went with the scene; where their units go
  // stays as set.
  m.spawners.ForgetScene();
  // The pickups went with the scene; the next set-up finds a new holder.
  m.pickUps.pickUps.clear();
  m.pickUps.pickupHolder = {};
  // The props and buildings went with the scene.
  m.destructibles = DestructibleManager{};
}

bool& GameState::pRanOnce() { return managers_->startUpRanOnce; }

std::size_t GameState::RegistrySize() const {
  const Managers& m = *managers_;
  return m.cameras.cameraList.size() + m.pools.availablePools.size() + m.localization.localizeGameObjects.size() +
         m.missions.missionProgress.size() + m.ambient.skyCameras.size() + m.missions.targetProgress.size() +
         m.vehicles.vehicles.size() + m.spawners.spawners.size() + m.pickUps.pickUps.size() +
         m.destructibles.destructibles.size();
}

}  // namespace gorvak
