/*
 * Turns a request for a shot into damage, a blast or a flying object. AddProjectile joins the
 * kind's data entry, its flight behaviour and the shot's own values in one ProjectileData, which
 * either lands within the call or goes to the behaviour with an object from EffectObjects. A
 * direct hit runs through ProjectileDamage, which picks the receiver by layer, and Damage, which
 * lets HitTargets name the impact. Initialize sets up the layer rule, the pools and the holder
 * that flying objects are parented to.
 */
#include "weapons/ProjectileManager.h"

#include <exception>
#include <optional>

#include "data/Data.h"
#include "data/DicEntry.h"
#include "data/GameData.h"
#include "data/GameLayers.h"
#include "data/GenericFunctionsScript.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "resources/PoolManager.h"
#include "weapons/AreaDamageManager.h"
#include "weapons/EffectObjects.h"
#include "weapons/ExplosionManager.h"
#include "weapons/HitTargets.h"
#include "weapons/ImpactManager.h"
#include "weapons/ProjectileKinds.h"

namespace gorvak {

namespace {

struct ProjectilePoolSize {
  const char* prefab;
  int amount;
};
constexpr ProjectilePoolSize kProjectilePools[] = {{"DefaultBullet", 100}, {"Grenade", 15}, {"RpgRocket", 20}};

// Only the hero's root object carries his capsule; hits on his other parts
// do not count.
constexpr const char* kHeroRoot = "Gorvak_Prefab";
constexpr const char* kCharacterImpactOnPhones = "EnemyHitLQ";
constexpr const char* kSceneryImpact = "RicochetConcrete";

// Each value's type is checked before d() opens it, so absent shared data, a missing kind or a
// value that is no dictionary gives null. The pointer refers into the shared data and is not the
// caller's to free.
const DataDictionary* ProjectileEntry(const std::string& aType) {
  const auto& shared = Data::Get().Shared;
  const DicEntry* set = shared ? shared->Find("Projectiles") : nullptr;
  if (!set || set->type != EntryType::DICT) return nullptr;
  const DicEntry* entry = set->d().Find(aType);
  return entry && entry->type == EntryType::DICT ? &entry->d() : nullptr;
}

}  // namespace

void ProjectileManager::Initialize() {
  projectileCounter = 0;
  projectileLayer = GameLayers::kProjectiles;
  projectileLayerMask = kProjectileLayerMask;
  // Thrown grenades and shells fly through their thrower.
  Physics::IgnoreLayerCollision(GameLayers::kProjectiles, GameLayers::kGorvak);
  projectileHolder = World::Current().CreateObject("Projectiles");
  for (const ProjectilePoolSize& pool : kProjectilePools) PoolManager::Get().CreatePool("Projectiles/", pool.prefab, pool.amount);
}

void ProjectileManager::Reset() { projectileCounter = 0; }

GameObject* ProjectileManager::AddProjectile(const std::string& aType, const glm::vec3& aPosition,
                                             const glm::vec3& aDirection, const HitData& aHitData, GameObject* aTarget,
                                             GameObject* aSender) {
  // Counted before any check, so dropped shots and shots that land at once count too.
  ++projectileCounter;
  const DataDictionary* entry = ProjectileEntry(aType);
  if (!entry) return nullptr;
  const ProjectileKinds::Flight* flight = ProjectileKinds::ForKind(aType);
  if (!flight) {
    Log::Error("[ProjectileManager] AddProjectile: no behaviour flies the projectile kind " + aType +
               "; the shot is dropped.");
    return nullptr;
  }
  ProjectileData data;
  GenericFunctionsScript::ParseDictionaryToClass(*entry, data);
  // Written after the entry is parsed, so the shot's own values replace any the entry gives for
  // these fields.
  data.startPosition = aPosition;
  data.endPosition = aHitData.position;
  data.direction = aDirection;
  data.KeepSourceValues();
  data.target = aTarget;
  data.sender = aSender;

  // The reach of one frame: at speed 300 and a frame of 0.02 s it is 6, so a hit at 5 lands now
  // and one at 7 flies. Without a result there is nothing to land on, and the projectile flies.
  if (aHitData.result && aHitData.distance <= data.speed * Time::deltaTime()) {
    HitData hit = aHitData;
    if (!flight->blast) {
      ProjectileDamage(data, hit);
    } else {
      // Point-blank, an explosive blows up where it was aimed.
      const ProjectileKinds::Blast blast = flight->blast(data);
      ExplosionManager::Get().AddExplosion(blast.explosion, hit.position);
      AreaDamageManager::Get().AddAreaDamage(blast.areaDamage, hit.position, data.sender.get());
    }
    // Null here means the shot is done, not that it failed; a caller cannot tell the two apart by
    // the result.
    return nullptr;
  }

  bool fromPool = false;
  GameObject* object = EffectObjects::Take("Projectiles/", data.prefab, &fromPool);
  if (!object) {
    Log::Error("[ProjectileManager] AddProjectile: the template Projectiles/" + data.prefab + "_Prefab of " + aType +
               " does not load; the shot is dropped.");
    return nullptr;
  }
  // The handle can be empty before Initialize or once the object is gone, so the holder is made
  // again on demand.
  if (!projectileHolder) projectileHolder = World::Current().CreateObject("Projectiles");
  object->SetParent(projectileHolder.get(), true);
  try {
    flight->attach(*object, data, aHitData, fromPool);
  } catch (const std::exception& error) {
    // Nothing half set up stays in flight: the behaviour goes with the
    // object, which goes back where it came from.
    Log::Error("[ProjectileManager] AddProjectile: the set-up of " + std::string(flight->name) + " on " +
               object->name() + " failed (" + error.what() + "); it is removed.");
    // attach returns no pointer to what it added, so the behaviour is found by comparing class
    // names with the flight's name.
    for (const auto& component : object->components()) {
      if (component->ClassName() == flight->name) World::Current().Destroy(component.get());
    }
    EffectObjects::Release(*object, data.prefab, fromPool);
    return nullptr;
  }
  return object;
}

void ProjectileManager::ProjectileDamage(ProjectileData& aProjectileData, HitData& aHitData) {
  GameObject* hit = aHitData.gameObject.get();
  if (!hit) return;
  switch (hit->layer()) {
    case GameLayers::kGorvak:
      if (hit->name() != kHeroRoot) return;
      Damage(*hit, aProjectileData, aHitData, true);
      return;
    case GameLayers::kEnemies: Damage(*hit, aProjectileData, aHitData, true); return;
    case GameLayers::kVehicles:
      if (GameObject* top = GenericFunctionsScript::FindTopParentInCurrentLayer(hit, hit->layer())) {
        Damage(*top, aProjectileData, aHitData, false);
      }
      return;
    case GameLayers::kBuildings:
    case GameLayers::kDestructibles: Damage(*hit, aProjectileData, aHitData, false); return;
    case GameLayers::kDefault: ImpactManager::Get().AddImpact(kSceneryImpact, aHitData); return;
    default: return;
  }
}

void ProjectileManager::Damage(GameObject& aReceiver, ProjectileData& aProjectileData, HitData& aHitData,
                               bool aCharacter) {
  // Hit runs first because it names the impact; when it gives none, nothing is played. The phone
  // override applies to characters, so vehicles and buildings keep the impact Hit named.
  const std::optional<std::string> impact = HitTargets::Hit(aReceiver, aProjectileData, aHitData);
  if (!impact) return;
  ImpactManager::Get().AddImpact(aCharacter && GameData::Get().mobile ? kCharacterImpactOnPhones : *impact, aHitData);
}

HitData ProjectileManager::RayCastHitToHitData(const RaycastHit& aHit) {
  HitData hit;
  hit.result = true;
  hit.gameObject = aHit.gameObject();
  hit.position = aHit.point;
  // For a ray hit, direction holds the surface normal, not the way the ray went.
  hit.direction = aHit.normal;
  hit.distance = aHit.distance;
  return hit;
}

std::size_t ProjectileManager::LiveProjectiles() const {
  if (!projectileHolder) return 0;
  std::size_t live = 0;
  for (const auto& child : projectileHolder->children()) {
    // Objects being destroyed and inactive ones are left out even while they are still children of
    // the holder.
    if (!child->IsDestroying() && child->activeSelf()) ++live;
  }
  return live;
}

}  // namespace gorvak
