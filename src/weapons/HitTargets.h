#pragma once

#include <optional>
#include <string>

namespace gorvak {

class GameObject;
struct HitData;
struct ProjectileData;

// Who takes a hit on an object: the Character on it, or anything else on it
// that can be hurt (Damageable).
namespace HitTargets {

// Hurts the object's target; the impact it names for that hit, or nothing
// when the object has no target.
std::optional<std::string> Hit(GameObject& anObject, ProjectileData& aProjectileData, HitData& aHitData);
// Whether the object has a target at all.
bool HasTarget(const GameObject& anObject);

}  // namespace HitTargets

}  // namespace gorvak
