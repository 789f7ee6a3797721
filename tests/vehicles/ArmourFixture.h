#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "TestTempDir.h"
#include "audio/AudioManager.h"
#include "camera/CameraData.h"
#include "camera/CameraManager.h"
#include "characters/VehicleUser.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "data/GameLayers.h"
#include "missions/SpawnData.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/resources/ContentFiles.h"
#include "resources/PoolManager.h"
#include "startup/GameClasses.h"
#include "startup/GameState.h"
#include "startup/Scripts.h"
#include "support/GameEngine.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleManager.h"
#include "weapons/AreaDamageManager.h"
#include "weapons/ExplosionManager.h"
#include "weapons/ImpactManager.h"
#include "weapons/ProjectileManager.h"

namespace gorvak::test {

// The hero as the armour sees him: an object the AI aims at, and the
// vehicle he drives, if any.
class ArmourHero : public Behaviour, public VehicleUser {
 public:
  Handle<GameObject> driving;
  Handle<GameObject> CurrentVehicle() const override { return driving; }
};

// A headless engine with the shipped data and templates, the managers a
// mission sets up for vehicles and shots, flat ground, a hero stand-in and
// a camera.
class ArmourFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths::SetAssetsDir(assets_);
    shared_ = ReadTestFile(assets_ + "/SharedData.txt");
    LoadData();
    engine_ = StartGameEngine();
    Random::Seed(5);
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(Time::kDefaultFixedDeltaTime);
    PoolManager::Get().Initialize();
    VehicleManager::Get().Initialize();
    ProjectileManager::Get().Initialize();
    ImpactManager::Get().Initialize();
    ExplosionManager::Get().Initialize();
    AreaDamageManager::Get().Initialize();
    Scripts::Get().audioManager = std::make_unique<AudioManager>();
    ServiceSlot<AudioManager>::Install(Scripts::Get().audioManager.get());
    GameObject* ground = world().CreateObject("Ground");
    ground->transform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
    ground->transform().SetLocalScale(glm::vec3(600.0f, 1.0f, 600.0f));
    ground->AddComponent<BoxCollider>();
  }

  void TearDown() override {
    ServiceSlot<AudioManager>::Install(nullptr);
    Scripts::Get().audioManager.reset();
    PoolManager::Get().Reset();
    VehicleManager::Get().Reset();
    engine_.reset();
    Physics::ResetLayerCollisions();
    Time::SetTimeScale(1.0f);
  }

  void LoadData() { Data::Get().Initialize(ReadTestFile(assets_ + "/Texts/Globals.txt"), shared_); }
  // Replaces a key's value in an entry of a set: ("TankSettings", "Tank", "rof", "2.0").
  void WithValue(const std::string& aSet, const std::string& anEntry, const std::string& aKey,
                 const std::string& aValue) {
    const std::size_t at = shared_.find("\n" + anEntry + " [", shared_.find(aSet + "_Begin"));
    ASSERT_NE(at, std::string::npos) << aSet << "/" << anEntry;
    const std::size_t end = shared_.find('\n', at + 1);
    const std::size_t key = shared_.find("#" + aKey + ":", at);
    if (key == std::string::npos || key > end) {
      shared_.insert(shared_.find('[', at) + 1, "#" + aKey + ":" + aValue + ",");
    } else {
      const std::size_t from = key + aKey.size() + 2;
      const std::size_t to = shared_.find_first_of(",]", from);
      shared_.replace(from, to - from, aValue);
    }
    LoadData();
  }
  // Takes a key out of an entry.
  void WithoutKey(const std::string& aSet, const std::string& anEntry, const std::string& aKey) {
    const std::size_t at = shared_.find("\n" + anEntry + " [", shared_.find(aSet + "_Begin"));
    const std::size_t key = shared_.find("#" + aKey + ":", at);
    const std::size_t to = shared_.find_first_of(",]", key);
    shared_.erase(key, to - key + (shared_[to] == ',' ? 1 : 0));
    LoadData();
  }

  World& world() { return engine_->world(); }
  void Run(int aFrames) {
    for (int i = 0; i < aFrames; ++i) engine_->Step();
  }
  // Frames until the predicate holds, at most aLimit; false when it never did.
  template <class F>
  bool RunUntil(F&& aDone, int aLimit) {
    for (int i = 0; i < aLimit; ++i) {
      if (aDone()) return true;
      engine_->Step();
    }
    return aDone();
  }

  // A vehicle of that key at a place, turned by a yaw, switched on.
  Vehicle* Armour(const std::string& aKey, VehicleManager::CONTROLLER aController, const glm::vec3& aPosition,
                  float aYaw = 0.0f) {
    SpawnData spawn;
    spawn.position = aPosition;
    spawn.rotation = EulerDegreesToQuat(glm::vec3(0.0f, aYaw, 0.0f));
    const VehiclePlacement placed = VehicleManager::Get().AddVehicle(aKey, aController, spawn, false);
    Vehicle* vehicle = VehicleManager::VehicleOf(placed.vehicle.get());
    if (vehicle) vehicle->SetVehicleActive(true);
    Physics::SyncTransforms();
    return vehicle;
  }

  // The hero stand-in at a place, registered as the game's hero.
  ArmourHero* Hero(const glm::vec3& aPosition) {
    GameObject* hero = world().CreateObject("Gorvak_Prefab");
    hero->SetLayer(GameLayers::kGorvak);
    hero->transform().SetPosition(aPosition);
    ArmourHero* standIn = hero->AddComponent<ArmourHero>();
    Scripts::Get().gorvak = standIn;
    return standIn;
  }

  // The active camera at a place, looking at a point.
  GameObject* Camera(const glm::vec3& aPosition, const glm::vec3& aLookAt) {
    GameObject* camera = world().Find("TestCamera");
    if (!camera) camera = world().CreateObject("TestCamera");
    camera->transform().SetPosition(aPosition);
    camera->transform().LookAt(aLookAt);
    CameraManager::Get().activeCamera = camera;
    if (!CameraManager::Get().activeCameraData) CameraManager::Get().activeCameraData = std::make_shared<CameraData>();
    return camera;
  }

  // The objects flying under "Projectiles" now.
  std::vector<GameObject*> Flying() {
    std::vector<GameObject*> flying;
    if (GameObject* holder = ProjectileManager::Get().projectileHolder.get()) {
      for (const auto& child : holder->children()) {
        if (!child->IsDestroying() && child->activeSelf()) flying.push_back(child.get());
      }
    }
    return flying;
  }
  int Shots() const { return ProjectileManager::Get().projectileCounter; }

  VirtualInput& Buttons() { return engine_->GetSystem<InputSystem>()->virtualInput(); }

  // The hero, at a place, gets into the vehicle as the player does.
  ArmourHero* Drive(Vehicle& aVehicle) {
    ArmourHero* hero = Hero(aVehicle.transform().position() + glm::vec3(0.0f, 0.0f, -8.0f));
    aVehicle.EnterVehicle(VehicleManager::CONTROLLER::User, &hero->gameObject());
    hero->driving = &aVehicle.gameObject();
    Run(1);  // the controller takes its first step in the next frame
    return hero;
  }

  // The effect sources below an object that play now, by clip ("Weapons/Aim").
  int Playing(const GameObject& anObject, const std::string& aClip) const {
    int count = 0;
    for (const Handle<AudioSource>& source : Scripts::Get().audioManager->effectsAudioSources) {
      const AudioSource* live = source.get();
      if (!live || !live->clip || live->clip->name() != aClip.substr(aClip.find('/') + 1) + "_SFX") continue;
      const GameObject& owner = live->gameObject();
      if ((&owner == &anObject || owner.IsChildOf(anObject)) && live->enabled() && live->isPlaying()) ++count;
    }
    return count;
  }

  std::string assets_ = GORVAK_DEFAULT_ASSETS_DIR;
  GameState gameState_;
  std::string shared_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace gorvak::test
