/*
 * Maps a projectile kind to the code that flies it, in two steps. One table turns the kind into a
 * behaviour name, and a second turns that name into a function that attaches the component and,
 * for those that explode, one that tells its blast. Many kinds can thus share one behaviour while
 * keeping their own data entry. RegisterClasses separately makes the component classes known to
 * the registry by name.
 */
#include "weapons/ProjectileKinds.h"

#include "platform/core/ComponentRegistry.h"
#include "weapons/ApacheRocket.h"
#include "weapons/AreaDamage.h"
#include "weapons/DefaultBullet.h"
#include "weapons/Grenade.h"
#include "weapons/Missile.h"
#include "weapons/Rocket.h"
#include "weapons/Shell.h"

namespace gorvak {

namespace {

using ProjectileKinds::Blast;

// Serves the behaviours whose Initialize needs only the record; the hit is dropped, but the
// parameter stays so that each attach function fits the same table column.
template <class T>
void AttachProjectile(GameObject& anObject, const ProjectileData& aProjectileData, const HitData&, bool fromPool) {
  anObject.AddComponent<T>()->Initialize(aProjectileData, fromPool);
}

// A grenade works out its lob from the aimed hit, so it needs the HitData that the template above
// ignores.
void AttachGrenade(GameObject& anObject, const ProjectileData& aProjectileData, const HitData& aHitData,
                   bool fromPool) {
  anObject.AddComponent<Grenade>()->Initialize(aProjectileData, aHitData, fromPool);
}

Blast RecordBlast(const ProjectileData& data) { return {data.explosion, data.areaDamage}; }
// The area damage is "Small" even when the entry names another; only the explosion follows the
// data.
Blast RecordExplosionSmallArea(const ProjectileData& data) { return {data.explosion, "Small"}; }
// Repeats the names that Missile returns from ExplosionName and AreaDamageName, so a change there
// has to be made here as well.
Blast SmallBlast(const ProjectileData&) { return {"DefaultSmall", "Small"}; }
// For "Grenade" this has to agree with the two names written out in Grenade::Explode.
Blast DefaultBlast(const ProjectileData&) { return {"Default", "Small"}; }
Blast BigBlast(const ProjectileData&) { return {"DefaultMedium", "Large"}; }

// The bullet row has a null blast function, so test that pointer before calling it.
const ProjectileKinds::Flight kBehaviours[] = {
    {"DefaultBullet", &AttachProjectile<DefaultBullet>, nullptr},
    {"Rocket", &AttachProjectile<Rocket>, &RecordBlast},
    {"Missile", &AttachProjectile<Missile>, &SmallBlast},
    {"F22Missile", &AttachProjectile<F22Missile>, &SmallBlast},
    {"ApacheRocket", &AttachProjectile<ApacheRocket>, &RecordExplosionSmallArea},
    {"Shell", &AttachProjectile<Shell>, &DefaultBlast},
    {"Bomb", &AttachProjectile<Bomb>, &BigBlast},
    {"Grenade", &AttachGrenade, &DefaultBlast},
};

struct KindClass {
  std::string_view kind;
  std::string_view behaviour;
};
// "GrenadeShell" is the heavy tank's lobbed grenade, which flies as a shell.
constexpr KindClass kKinds[] = {
    {"DefaultBullet", "DefaultBullet"},
    {"FiftyCaliber", "DefaultBullet"},
    {"EnemyBullet", "DefaultBullet"},
    {"Remington", "DefaultBullet"},
    {"DesertEagle", "DefaultBullet"},
    {"Magnum", "DefaultBullet"},
    {"AK47", "DefaultBullet"},
    {"HelicopterBullet", "DefaultBullet"},
    {"Missile", "Missile"},
    {"F22Missile", "F22Missile"},
    {"RpgRocket", "Rocket"},
    {"TankShell", "Rocket"},
    {"ApacheRocket", "ApacheRocket"},
    {"Shell", "Shell"},
    {"GrenadeShell", "Shell"},
    {"Bomb", "Bomb"},
    {"Grenade", "Grenade"},
};

}  // namespace

// Takes a behaviour name, not a kind: "Rocket" is found, "RpgRocket" is not. The result points
// into a constant table and stays valid for the whole run.
const ProjectileKinds::Flight* ProjectileKinds::ByName(std::string_view aName) {
  for (const Flight& behaviour : kBehaviours) {
    if (behaviour.name == aName) return &behaviour;
  }
  return nullptr;
}

// The kind's own name can mislead: "TankShell" leads to "Rocket", not to "Shell". Null comes back
// for an unknown kind, and also for a row whose behaviour has no entry in kBehaviours.
const ProjectileKinds::Flight* ProjectileKinds::ForKind(std::string_view aType) {
  for (const KindClass& kind : kKinds) {
    if (kind.kind == aType) return ByName(kind.behaviour);
  }
  return nullptr;
}

// Each behaviour in kBehaviours is registered under the same name it has there, so a new one needs
// a line in both places.
void ProjectileKinds::RegisterClasses() {
  ComponentRegistry::Register<DefaultBullet>("DefaultBullet");
  ComponentRegistry::Register<Rocket>("Rocket");
  ComponentRegistry::Register<Missile>("Missile");
  ComponentRegistry::Register<F22Missile>("F22Missile");
  ComponentRegistry::Register<ApacheRocket>("ApacheRocket");
  ComponentRegistry::Register<Shell>("Shell");
  ComponentRegistry::Register<Bomb>("Bomb");
  ComponentRegistry::Register<Grenade>("Grenade");
  // Registered as a component only; it has no row in kBehaviours, so ByName does not find it.
  ComponentRegistry::Register<AreaDamage>("AreaDamage");
}

}  // namespace gorvak
