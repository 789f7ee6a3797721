#include "weapons/AreaDamageManager.h"

#include "data/GameLayers.h"
#include "platform/core/World.h"
#include "weapons/AreaDamage.h"
#include "weapons/AreaDamageData.h"
#include "weapons/Damageable.h"
#include "weapons/EffectObjects.h"
#include "weapons/HitTargets.h"

namespace gorvak {

namespace {

// The vehicle an area damage hurts through one of its parts: the first
// object up from the hit one that is one; none when the way up passes the
// sender first (a vehicle is not hurt by its own blast).
Damageable* VehicleHurtBy(GameObject& aHit, const GameObject* aSender) {
  for (GameObject* object = &aHit; object; object = object->parent()) {
    if (object == aSender) return nullptr;
    if (auto* vehicle = object->GetComponent<Damageable>()) return vehicle;
  }
  return nullptr;
}

}  // namespace

void AreaDamageManager::Initialize() {
  areaDamageCounter = 0;
  sets_.Forget();
  areaDamageHolder = EffectObjects::Holder();
}

void AreaDamageManager::Reset() { areaDamageCounter = 0; }

GameObject* AreaDamageManager::AddAreaDamage(const std::string& aSet, const glm::vec3& aPosition, GameObject* aSender) {
  if (aSet == NamedEntries::kNone) return nullptr;
  ++areaDamageCounter;
  AreaDamageData data;
  if (!sets_.Read(aSet, data)) return nullptr;
  data.Begin(aPosition);
  GameObject* object = World::Current().CreateObject("AreaDamage" + std::to_string(areaDamageCounter));
  object->AddComponent<gorvak::AreaDamage>()->Initialize(data, aSender);
  if (!areaDamageHolder) areaDamageHolder = EffectObjects::Holder();
  object->SetParent(areaDamageHolder.get(), true);
  return object;
}

void AreaDamageManager::AreaDamage(ProjectileData& aProjectileData, HitData& aHitData) {
  GameObject* hit = aHitData.gameObject.get();
  if (!hit) return;
  switch (hit->layer()) {
    case GameLayers::kGorvak:
    case GameLayers::kEnemies:
    case GameLayers::kBuildings:
    case GameLayers::kDestructibles:
      // No impact here: the blast's effect is the explosion.
      HitTargets::Hit(*hit, aProjectileData, aHitData);
      return;
    case GameLayers::kVehicles:
      if (auto* vehicle = VehicleHurtBy(*hit, aProjectileData.sender.get())) vehicle->Damage(aProjectileData, aHitData);
      return;
    default: return;
  }
}

}  // namespace gorvak
