#pragma once

#include <memory>
#include <string>

#include "camera/CameraManager.h"
#include "data/GameLayers.h"
#include "missions/MissionData.h"
#include "missions/MissionManager.h"
#include "missions/PickUpManager.h"
#include "missions/SpawnerManager.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "vehicles/Car.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleManager.h"
#include "weapons/WeaponsFixture.h"

namespace gorvak::test {

// The weapons' headless engine with the vehicles' managers set up as a
// mission sets them up, flat ground, a camera and a mission in progress
// whose target counts are watched.
class VehicleFixture : public WeaponsFixture {
 protected:
  void SetUp() override {
    WeaponsFixture::SetUp();
    ground_ = Box("Ground", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(600.0f, 1.0f, 600.0f));
    CameraManager::Get().Initialize();
    CameraManager::Get().AddCamera();
    PickUpManager::Get().Initialize();
    SpawnerManager::Get().Initialize();
    VehicleManager::Get().Initialize();
    auto mission = std::make_shared<MissionData>();
    mission->target = "Traffic";
    mission->targetAmount = 100;
    mission->targetsLeft = 100;
    MissionManager::Get().missionData = mission;
    MissionManager::Get().missionInProgress = true;
    Physics::SyncTransforms();
  }

  // A vehicle of that key made as a spawner makes one, switched on.
  gorvak::Vehicle* Place(const std::string& aKey, const glm::vec3& aPosition, float aYaw = 0.0f,
                         VehicleManager::CONTROLLER aController = VehicleManager::CONTROLLER::Empty) {
    SpawnData spawn;
    spawn.position = aPosition;
    spawn.rotation = glm::angleAxis(glm::radians(aYaw), glm::vec3(0.0f, 1.0f, 0.0f));
    const VehiclePlacement placement = VehicleManager::Get().AddVehicle(aKey, aController, spawn, false);
    if (placement.result != PlacementResult::Placed) return nullptr;
    VehicleManager::Get().SetVehicleActive(placement.vehicle, true);
    return VehicleManager::VehicleOf(placement.vehicle.get());
  }
  Car* PlaceCar(const std::string& aKey, const glm::vec3& aPosition, float aYaw = 0.0f) {
    return dynamic_cast<Car*>(Place(aKey, aPosition, aYaw));
  }
  // Someone to sit in a vehicle: his controller stays the empty one, so the
  // test writes the control values itself.
  GameObject* Driver() {
    if (!driver_) driver_ = world().CreateObject("Driver");
    driver_->SetActive(true);
    return driver_.get();
  }
  void TakeWheel(gorvak::Vehicle& aVehicle) { aVehicle.EnterVehicle(VehicleManager::CONTROLLER::Empty, Driver()); }
  VehicleInputController& Controls(gorvak::Vehicle& aVehicle) { return *aVehicle.controller; }
  void RunSeconds(float aSeconds) { Run(static_cast<int>(aSeconds * 60.0f + 0.5f)); }
  std::int32_t Booked(const std::string& aTarget) {
    const auto& progress = MissionManager::Get().targetProgress;
    const auto found = progress.find(aTarget);
    return found == progress.end() ? 0 : found->second;
  }
  static ProjectileData Shot(float aDamage) {
    ProjectileData shot;
    shot.damage = aDamage;
    return shot;
  }

  GameObject* ground_ = nullptr;
  Handle<GameObject> driver_;
};

}  // namespace gorvak::test
