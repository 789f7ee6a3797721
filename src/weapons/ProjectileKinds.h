#pragma once

#include <string>
#include <string_view>

namespace gorvak {

class GameObject;
struct HitData;
struct ProjectileData;

// The behaviours that fly the projectile kinds of "Projectiles", by name.
namespace ProjectileKinds {

// What a kind's blast is at point-blank range: the explosion and the area
// damage it sets off at the aimed point instead of a direct hit.
struct Blast {
  std::string explosion;
  std::string areaDamage;
};

struct Flight {
  std::string_view name;  // "DefaultBullet", "Rocket", ...
  // Attaches the behaviour to a projectile's object and starts it.
  void (*attach)(GameObject& anObject, const ProjectileData& aProjectileData, const HitData& aHitData, bool fromPool);
  // The kinds that explode name their blast; bullets have none.
  Blast (*blast)(const ProjectileData& aProjectileData);
};

// The behaviour of a projectile kind ("AK47" flies as "DefaultBullet"), or
// none for a kind no behaviour flies.
const Flight* ForKind(std::string_view aType);
// The behaviour of that name, or none.
const Flight* ByName(std::string_view aName);

// Registers the behaviours' classes (templates and data may name them).
void RegisterClasses();

}  // namespace ProjectileKinds

}  // namespace gorvak
