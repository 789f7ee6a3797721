#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "data/ServiceSlot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/physics/RaycastHit.h"
#include "weapons/HitData.h"
#include "weapons/ProjectileData.h"

namespace gorvak {

// Every shot of the mission goes through here: a shot whose aimed point lies
// within one frame's flight lands at once; any other becomes a projectile
// object (from a pool where one exists) flown by the behaviour of its kind.
// Whatever a shot hits is hurt by the kind of thing it is, by its layer.
class ProjectileManager {
 public:
  static ProjectileManager& Get() { return ServiceSlot<ProjectileManager>::Get(); }

  std::int32_t projectileCounter = 0;  // AddProjectile requests since set-up
  int projectileLayer = 8;             // the layer "Projectiles", set at set-up
  // Shots, aim rays and ground probes test these layers.
  std::uint32_t projectileLayerMask = kProjectileLayerMask;
  Handle<GameObject> projectileHolder;  // "Projectiles", every flying projectile below it

  // At mission set-up, before any character or projectile is made: the
  // holder and the pools "DefaultBullet", "Grenade" and "RpgRocket".
  void Initialize();
  void Reset();

  // One shot of aType from aPosition along aDirection at what aHitData says
  // was aimed at. A kind "Projectiles" lacks is dropped; a kind no behaviour
  // flies is refused with an error. At point-blank range a bullet lands at
  // once and the exploding kinds blow up at the aimed point. Returns the
  // projectile's object when one flies.
  GameObject* AddProjectile(const std::string& aType, const glm::vec3& aPosition, const glm::vec3& aDirection,
                            const HitData& aHitData, GameObject* aTarget = nullptr, GameObject* aSender = nullptr);
  // The damage of a hit, by the layer of what was hit, and its impact.
  void ProjectileDamage(ProjectileData& aProjectileData, HitData& aHitData);
  static HitData RayCastHitToHitData(const RaycastHit& aHit);

  // Projectiles in flight now.
  std::size_t LiveProjectiles() const;

 private:
  // The receiver takes the hit, then its impact plays (a character's is the
  // low-quality one on phones).
  void Damage(GameObject& aReceiver, ProjectileData& aProjectileData, HitData& aHitData, bool aCharacter);
};

}  // namespace gorvak
