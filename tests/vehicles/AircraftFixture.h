#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TestTempDir.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "data/GameLayers.h"
#include "missions/SpawnData.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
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

// What the aircraft fly at: a stand-in for the hero, standing where the test
// puts it (the AI aims at its target's position).
class AircraftTargetStandIn : public Behaviour {};

// A headless engine with the shipped templates and data, the managers a
// mission sets up, flat ground and a stand-in hero; the aircraft are placed
// as spawners place them. Frame rates other than the headless 60 come from
// the time scale: a frame of 1/60 s real time is a frame of scale / 60 s of
// game time.
class AircraftFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths::SetAssetsDir(GORVAK_DEFAULT_ASSETS_DIR);
    shared_ = ReadTestFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/SharedData.txt");
    ReadData();
    engine_ = StartGameEngine();
    Random::Seed(7);
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(Time::kDefaultFixedDeltaTime);
    PoolManager::Get().Initialize();
    ProjectileManager::Get().Initialize();
    ImpactManager::Get().Initialize();
    ExplosionManager::Get().Initialize();
    AreaDamageManager::Get().Initialize();
    VehicleManager::Get().Initialize();
    GameObject* ground = world().CreateObject("Ground");
    ground->transform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
    ground->transform().SetLocalScale(glm::vec3(4000.0f, 1.0f, 4000.0f));
    ground->AddComponent<BoxCollider>();
    GameObject* hero = world().CreateObject("Gorvak_Prefab");
    hero->SetLayer(GameLayers::kGorvak);
    Scripts::Get().gorvak = hero->AddComponent<AircraftTargetStandIn>();
    hero_ = hero;
  }

  void TearDown() override {
    if (VirtualInput* input = Input::Virtual()) input->ReleaseAll();
    PoolManager::Get().Reset();
    engine_.reset();
    Physics::ResetLayerCollisions();
    Time::SetTimeScale(1.0f);
  }

  // Replaces the entry that starts "Key [" in the set and reads the data again.
  void WithEntry(const std::string& aSet, const std::string& aLine) {
    const std::string key = aLine.substr(0, aLine.find(' '));
    const std::size_t begin = shared_.find(aSet + "_Begin\n");
    const std::size_t at = shared_.find("\n" + key + " [", begin);
    ASSERT_NE(at, std::string::npos) << aSet << "/" << key;
    shared_.replace(at + 1, shared_.find('\n', at + 1) - at - 1, aLine);
    ReadData();
  }

  World& world() { return engine_->world(); }
  GameObject& hero() { return *hero_; }
  void PlaceHero(const glm::vec3& aPosition) { hero_->transform().SetPosition(aPosition); }

  // Frames of this many per second of game time.
  void AtFrameRate(int aFramesPerSecond) { Time::SetTimeScale(60.0f / static_cast<float>(aFramesPerSecond)); }
  void Run(int aFrames) {
    for (int i = 0; i < aFrames; ++i) engine_->Step();
  }
  // Runs frames until the test says stop or the seconds of game time are up;
  // whether it stopped in time.
  template <class Done>
  bool RunUntil(float aSeconds, Done&& aDone) {
    const double end = Time::time() + aSeconds;
    while (Time::time() < end) {
      engine_->Step();
      if (aDone()) return true;
    }
    return false;
  }

  // One aircraft of that key, placed and switched on as a spawner does.
  template <class T>
  T* Place(const std::string& aKey, VehicleManager::CONTROLLER aController, const glm::vec3& aPosition,
           float aYaw = 0.0f) {
    SpawnData spawn;
    spawn.position = aPosition;
    spawn.rotation = EulerDegreesToQuat(glm::vec3(0.0f, aYaw, 0.0f));
    const VehiclePlacement placement = VehicleManager::Get().AddVehicle(aKey, aController, spawn, false);
    EXPECT_EQ(placement.result, PlacementResult::Placed) << aKey;
    if (!placement.vehicle) return nullptr;
    VehicleManager::Get().SetVehicleActive(placement.vehicle, true);
    return placement.vehicle->GetComponent<T>();
  }

  // A wall of that size centred there, on the default layer.
  GameObject* Wall(const glm::vec3& aCentre, const glm::vec3& aSize) {
    GameObject* wall = world().CreateObject("Wall");
    wall->transform().SetPosition(aCentre);
    wall->transform().SetLocalScale(aSize);
    wall->AddComponent<BoxCollider>();
    return wall;
  }

  int Shots() const { return ProjectileManager::Get().projectileCounter; }

 private:
  void ReadData() {
    Data::Get().Initialize(ReadTestFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/Texts/Globals.txt"), shared_);
  }

  GameState gameState_;
  std::string shared_;
  std::unique_ptr<Engine> engine_;
  GameObject* hero_ = nullptr;
};

}  // namespace gorvak::test
