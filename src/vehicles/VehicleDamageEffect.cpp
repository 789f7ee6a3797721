/*
 * Shows a vehicle's damage as smoke, then as fire that itself does damage. Initialize has to come
 * first: it links the vehicle, shares its tuning record and starts the smoke. Update then watches
 * the health in that record, lights the fire once at the limit and from then on sends burns back
 * through the vehicle's own Damage. Destroy lets go of the effects and removes the component.
 */
#include "vehicles/VehicleDamageEffect.h"

#include "data/Data.h"
#include "data/GenericFunctionsScript.h"
#include "data/SceneExtensions.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "resources/Loader.h"
#include "vehicles/ParticleOffset.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleData.h"
#include "vehicles/VehicleParts.h"
#include "weapons/HitData.h"
#include "weapons/ProjectileData.h"

namespace gorvak {

namespace {

// The names are the game data's, spelled as the files are.
constexpr const char* kSmokePath = "Effects/VehicleSmoke_prefab";
constexpr const char* kFirePath = "Effects/VehicleFire_prefab";
constexpr const char* kFireSound = "Effects/FireLoop";
constexpr const char* kFireSoundSet = "Medium";
constexpr float kBurnDamage = 1.0f;
constexpr float kBurnInterval = 1.0f;

}  // namespace

void VehicleDamageEffect::Initialize(Vehicle& aVehicle) {
  vehicle = &aVehicle;
  vehicleData = aVehicle.vehicleData;
  vehicleData->damageEffect = true;
  GameObject* anchor = GenericFunctionsScript::FindChild(&aVehicle.gameObject(), vehicleData->prefab + "Smoke");
  if (!anchor) {
    WarnOnce("[VehicleDamageEffect] " + aVehicle.key + " has no " + vehicleData->prefab +
             "Smoke; its smoke rises from the root");
    anchor = &aVehicle.gameObject();
  }
  // AddEffect hangs its effects here and makes nothing while this is unset, so it has to precede
  // the first AddSmokeOrFire.
  referenceObject = anchor;
  AddSmokeOrFire(kSmoke);
}

GameObject* VehicleDamageEffect::AddEffect(const std::string& aPath) {
  GameObject* anchor = referenceObject.get();
  if (!anchor) return nullptr;
  GameObject* effect = Loader::LoadGameObject(aPath);
  if (!effect) {
    WarnOnce("[VehicleDamageEffect] no template Prefabs/" + aPath);
    return nullptr;
  }
  TransformExtensions::ResetToParent(effect->transform(), anchor);
  effect->AddComponent<ParticleOffset>();
  return effect;
}

void VehicleDamageEffect::AddSmokeOrFire(const std::string& aType) {
  if (aType == kSmoke) {
    smoke = AddEffect(kSmokePath);
  } else if (aType == kFire) {
    fire = AddEffect(kFirePath);
    if (AudioManager* audio = ServiceSlot<AudioManager>::Find(); audio && vehicle) {
      fireAudio = audio->PlaySFX3D(kFireSound, &vehicle->gameObject(), kFireSoundSet);
    }
    // Set even when the flames or the sound could not be made, so the burning still runs and
    // Update does not try again every frame.
    onFire = true;
  }
}

void VehicleDamageEffect::Update() {
  if (Data::Get().pause || !vehicleData) return;
  if (vehicleData->health <= kFireHealth && !onFire) AddSmokeOrFire(kFire);
  if (!onFire) return;
  damageTimer -= Time::deltaTime();
  if (damageTimer > 0.0f) return;
  // Starts over at the full interval instead of carrying the overshoot: a frame of 2.5 seconds
  // takes the timer from 1 to -1.5 and still costs one burn.
  damageTimer = kBurnInterval;
  ProjectileData burn;
  burn.damage = kBurnDamage;
  if (Vehicle* burning = vehicle.get()) burning->Damage(burn, HitData{});
}

void VehicleDamageEffect::Destroy() {
  World& world = World::Current();
  if (GameObject* puffs = smoke.get()) {
    GameObjectExtensions::StopInChildren(*puffs);
    // The smoke outlives the vehicle it hangs on.
    puffs->SetParent(nullptr, true);
    world.Destroy(puffs, kSmokeFade);
  }
  if (onFire) {
    if (GameObject* flames = fire.get()) world.Destroy(flames);
    if (AudioSource* source = fireAudio.get()) world.Destroy(source);
  }
  world.Destroy(this);
}

}  // namespace gorvak
