#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "characters/Character.h"
#include "characters/CharacterVehicleData.h"
#include "characters/VehicleUser.h"
#include "characters/Gadget.h"
#include "characters/GadgetManager.h"
#include "characters/GadgetOwner.h"
#include "characters/Power.h"
#include "characters/PowerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "weapons/Explosive.h"
#include "weapons/ExplosiveManager.h"
#include "weapons/SoundVariants.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponManager.h"

namespace gorvak {

class CameraScript;

// The hero: the character the player steers. He aims along the camera's
// view every frame, runs bullet time, climbs into vehicles within reach,
// takes hits, and dies (failing the mission) or is rescued by the pigeon.
// He registers himself as Scripts.gorvak for the mission, the HUD and the
// pickups; that entry reads empty once his behaviour is gone.
class Gorvak : public Character, public GadgetOwner, public VehicleUser {
 public:
  // Bullet time: the charge runs out in 4 s and refills in 10 s of real time.
  static constexpr float kBulletTimeDrain = 0.25f;
  static constexpr float kBulletTimeRefill = 0.1f;
  static constexpr float kBulletTimeStart = 0.1f;  // the charge must be above this to start
  static constexpr float kBulletTimeEmpty = 0.01f;
  static constexpr float kBulletTimeScale = 0.1f;
  static constexpr float kBulletTimeFixedStep = 0.002f;
  // Below this height the hero has fallen out of the world.
  static constexpr float kFallLimit = -25.0f;
  static constexpr float kAimLength = 500.0f;
  static constexpr float kReachRayLength = 50.0f;
  // The nearest a vehicle may be built.
  static constexpr float kNearestBuild = 4.0f;

  CharacterVehicleData vehicleData;
  // The vehicle he drives; empty on foot.
  Handle<GameObject> CurrentVehicle() const override;
  // Slots that hold a weapon.
  int amountOfWeapons = 1;
  // One slot per kind of availableWeapons, in its order; an empty slot holds
  // a placeholder (type "None", never set up).
  std::vector<std::unique_ptr<Weapon>> weapons;
  // The weapon in hand: one of the slots.
  Weapon* weapon = nullptr;
  std::unique_ptr<Explosive> explosive;
  std::unique_ptr<Power> power;
  std::vector<std::unique_ptr<Gadget>> gadgets;
  WeaponManager::WEAPONS currentWeapon = WeaponManager::WEAPONS::DesertEagle;
  std::vector<std::string> availableWeapons;  // the weapon kinds of the slots
  ExplosiveManager::EXPLOSIVES currentExplosive = ExplosiveManager::EXPLOSIVES::Grenade;
  PowerManager::POWERS currentPower = PowerManager::POWERS::None;
  bool isInBulletTime = false;
  Handle<GameObject> spine;  // "TYPE Spine1": the upper body aims up and down with it

  void InitializeSpecific() override;
  bool Damage(const ProjectileData& aProjectileData, const HitData& aHitData) override;
  void PlaySFX(std::string_view aSoundEffect) override;
  std::span<const std::unique_ptr<Gadget>> OwnedGadgets() const override { return gadgets; }

  // A weapon picked up or handed out by the shop: a new kind goes into its
  // slot and into his hand, one already owned gets one more load.
  void AddWeapon(WeaponManager::WEAPONS aWeapon);
  // Drops the weapon in hand (its slot empties) and takes the next owned one
  // below it.
  void RemoveWeapon(WeaponManager::WEAPONS aWeapon);
  void NextWeapon();
  void PreviousWeapon();
  void CountWeapons();
  void AddGadget(GadgetManager::GADGETS aGadget);

  void EnterBulletTime();
  void ExitBulletTime();
  void UpdateVehicleData();
  // Back to the spawn point (fallen out of the world).
  void Relocate();
  // The pigeon's rescue: full health, lifted to just below what is above.
  void Respawn();
  void Kill(const ProjectileData& aProjectileData, const HitData& aHitData);
  // "SkinBrask" and the rest: the hero's own material takes the skin's texture.
  void ChangeSkin(std::string_view skinName);

 protected:
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void DefineOperations(Operations& ops) override;

 private:
  void UpdateAnimation(CharacterMotor& motor, const CharacterInputController& input);
  void UpdateBulletTime(const CharacterInputController& input);
  void MakeWeapons();
  void MakeExplosive();
  void UpdateExplosive(const CharacterInputController& input);
  void Fire(const CharacterInputController& input);
  // Into the hand: the weapon of slot aSlot, shown, as currentWeapon.
  void TakeSlot(int aSlot);
  int SlotOf(WeaponManager::WEAPONS aWeapon) const;
  // A weapon of that kind set up for the hero; none (with an error) when it
  // cannot be.
  std::unique_ptr<Weapon> MakeWeapon(std::string_view aKind);
  // A new power when currentPower changed, then its step.
  void UpdatePower(const CharacterInputController& input);
  void MakePower();
  void CastAimRay();
  void BuildVehicle(const CharacterInputController& input);
  void EnterVehicle(CharacterInputController& input);
  void TurnOntoAutoAimEnemy();
  // The nearest vehicle of the level that is switched on; none without.
  GameObject* ClosestVehicle() const;
  // The class name of a vehicle's behaviour ("Car"), "Vehicle" without one.
  static std::string VehicleClassOf(const GameObject& aVehicle);
  void FadeWhiteFlash();
  void Unregister();
  void PlaceAtSpawn();

  PowerManager::POWERS previousPower_ = PowerManager::POWERS::None;
  ExplosiveManager::EXPLOSIVES previousExplosive_ = ExplosiveManager::EXPLOSIVES::Grenade;
  Handle<GameObject> cameraObject_;
  Handle<CameraScript> cameraScript_;
  glm::quat spineSourceRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Handle<GameObject> jumpSmoke_;
  Handle<GameObject> landSmoke_;
  SoundVariants soundVariants_{"[Gorvak]"};
  bool ownSkinMesh_ = false;  // the body's mesh is his own copy, coloured by the skin
};

}  // namespace gorvak
