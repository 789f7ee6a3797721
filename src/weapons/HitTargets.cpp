/*
 * Passes a hit to the target on an object and returns the impact that target names. A Character is
 * looked for first, so an object that also carries a Damageable has only its Character hurt.
 */
#include "weapons/HitTargets.h"

#include "characters/Character.h"
#include "platform/core/GameObject.h"
#include "weapons/Damageable.h"

namespace gorvak {

std::optional<std::string> HitTargets::Hit(GameObject& anObject, ProjectileData& aProjectileData, HitData& aHitData) {
  if (Character* character = anObject.GetComponent<Character>()) {
    character->Damage(aProjectileData, aHitData);
    // Asked after Damage, so the answer comes from a target that has already taken the hit.
    return character->GetImpactType(aProjectileData.damage);
  }
  if (Damageable* target = anObject.GetComponent<Damageable>()) {
    target->Damage(aProjectileData, aHitData);
    return target->GetImpactType(aProjectileData.damage);
  }
  return std::nullopt;
}

bool HitTargets::HasTarget(const GameObject& anObject) {
  return anObject.GetComponent<Character>() || anObject.GetComponent<Damageable>();
}

}  // namespace gorvak
