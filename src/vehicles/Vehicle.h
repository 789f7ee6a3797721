#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "missions/SpawnData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/VehicleData.h"
#include "vehicles/VehicleInputController.h"
#include "vehicles/VehicleManager.h"
#include "weapons/Damageable.h"

namespace gorvak {

// Every drivable machine: a behaviour on the vehicle's root object. The
// base owns the tuning record, the attached controller, getting in and out,
// damage, the wreck and falling out of the world; each family adds its
// physics and weapons through the ...Specific hooks. Only the vehicle
// manager sets one up; until its Initialize has finished every hook does
// nothing.
class Vehicle : public Behaviour, public Damageable {
 public:
  using CONTROLLER = VehicleManager::CONTROLLER;

  Vehicle() = default;
  // A copy of a live vehicle is a fresh behaviour: everything here is what
  // one Initialize set up for its own object.
  Vehicle(const Vehicle& other) : Behaviour(other) {}

  bool vehicleActive = false;  // runs its frame logic; its controller steps
  bool allowInput = false;     // set each time a controller is attached
  Handle<VehicleInputController> controller;
  VehicleInUseData vehicleInUseData;
  std::shared_ptr<VehicleData> vehicleData;
  Handle<Rigidbody> rigidBody;
  glm::vec3 speed{0.0f};            // the body's velocity as the fixed step began
  Handle<GameObject> vehicle;       // the body: the direct child named prefab
  Handle<GameObject> boundsObject;  // a leaving driver stands on top of it
  Handle<GameObject> spawner;       // the descendant "Spawners", if any
  SpawnData spawnData;
  std::string key;  // its "Vehicles" entry

  // Sets it up at aSpawnData under aController. Throws when the vehicle
  // cannot be built (no body, a family's parts missing).
  void Initialize(std::string_view aKey, std::shared_ptr<VehicleData> aVehicleData, CONTROLLER aController,
                  const SpawnData& aSpawnData);
  bool initialized() const { return initialized_; }

  // Replaces the controller unless one of that kind is attached.
  void AddController(CONTROLLER aController);
  // The hero gets in; always true.
  virtual bool EnterVehicle(CONTROLLER aController, GameObject* aDriver);
  // The driver gets out on top of it.
  virtual void ExitVehicle();

  bool Damage(const ProjectileData& aProjectileData, const HitData& aHitData) override;
  std::string GetImpactType(float aDamage) const override;
  // Destroys it into a wreck and debris, once.
  void Kill(const ProjectileData& aProjectileData, const HitData& aHitData);
  void Kill();
  void AddDamageEffect();
  // Back to where it was placed, after a white flash.
  void Relocate();
  virtual void SetVehicleActive(bool aState);

  bool inUse() const { return vehicleInUseData.inUse; }
  // The controller's kind as data names it ("Empty", "User", "AI").
  std::string ControllerType() const;
  // The family's state for reports ("Parked", "Driven", an AI's state).
  virtual std::string StateName() const;
  // It is not simulated (a parked car): its body is kinematic.
  virtual bool Frozen() const;

  // Below this height a driven vehicle goes back to its spawn point.
  static constexpr float kFallLimit = -25.0f;
  // The driven vehicle takes this share of every damage.
  static constexpr float kInUseDamageShare = 0.1f;
  // At this health or below it smokes.
  static constexpr float kDamageEffectHealth = 10.0f;

 protected:
  virtual void InitializeSpecific() {}
  // After the vehicle stands at its spawn point and has its parent (the
  // set-up that depends on where it was placed).
  virtual void PlacedSpecific() {}
  virtual void FixedUpdateSpecific() {}
  virtual void UpdateSpecific() {}
  virtual void EnterVehicleSpecific() {}
  virtual void ExitVehicleSpecific() {}
  virtual void KillSpecific(const ProjectileData&, const HitData&) {}

  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter(const Collision& aCollision) override;
  void OnDestroy() override;
  void DefineOperations(Operations& ops) override;

 private:
  void SwitchControllerOn();
  void BreakIntoDebris(const ProjectileData& aProjectileData);
  void PlaceDriverOnTop(GameObject& aDriver) const;
  GameObject* CameraTarget() const;
  void ReleaseDriver(GameObject& aDriver) const;
  bool initialized_ = false;
};

}  // namespace gorvak
