#include "weapons/HitTargets.h"

#include "characters/Character.h"
#include "platform/core/GameObject.h"
#include "weapons/Damageable.h"

namespace gorvak {

namespace {

// The object's character, also one killed earlier in this frame: its
// behaviour goes only when the frame ends, and until then the other pellets
// of the killing shot still land on the body and show its death.
Character* CharacterOn(const GameObject& anObject) {
  for (const auto& component : anObject.components()) {
    if (auto* character = dynamic_cast<Character*>(component.get())) return character;
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> HitTargets::Hit(GameObject& anObject, ProjectileData& aProjectileData, HitData& aHitData) {
  if (Character* character = CharacterOn(anObject)) {
    character->Damage(aProjectileData, aHitData);
    return character->GetImpactType(aProjectileData.damage);
  }
  if (Damageable* target = anObject.GetComponent<Damageable>()) {
    target->Damage(aProjectileData, aHitData);
    return target->GetImpactType(aProjectileData.damage);
  }
  return std::nullopt;
}

bool HitTargets::HasTarget(const GameObject& anObject) {
  return CharacterOn(anObject) || anObject.GetComponent<Damageable>();
}

}  // namespace gorvak
