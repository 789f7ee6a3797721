/*
 * Fires one missile per call from the given anchor along the barrel, handing the AI's current
 * target to the projectile so it can follow it. The flash argument stays unnamed because nothing
 * here plays it.
 */
#include "vehicles/MissileTurretAIController.h"

#include "vehicles/ArmourGuns.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {

namespace {

constexpr const char* kMissileSound = "Weapons/MissileTurretShot";

}  // namespace

void MissileTurretAIController::Shoot(GameObject& anAnchor, GameObject*) {
  ArmourGuns::ShotSound(kMissileSound, data().barrel.get(), turret_->key);
  ProjectileManager::Get().AddProjectile(data().projectile, anAnchor.transform().position(),
                                         data().barrel->transform().forward(), HitData{}, targetData.gameObject.get(),
                                         &gameObject());
}

}  // namespace gorvak
