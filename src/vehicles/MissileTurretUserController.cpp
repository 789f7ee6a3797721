/*
 * Fires one missile from the given anchor along the barrel and picks its target at that moment
 * with a ray from the camera. The ray only chooses the target and never sets the launch direction.
 */
#include "vehicles/MissileTurretUserController.h"

#include "vehicles/ArmourGuns.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {

namespace {

constexpr float kRayLength = 1000.0f;
constexpr std::string_view kOwnKind = "MissileTurret";

}  // namespace

void MissileTurretUserController::Shoot(GameObject& anAnchor, GameObject* aFlash) {
  GameObject* target = nullptr;
  if (const auto view = ArmourGuns::CameraView()) {
    const auto hit = ArmourGuns::RayPastOwn(view->position, view->forward, kRayLength,
                                            ProjectileManager::Get().projectileLayerMask, gameObject());
    GameObject* struck = hit ? hit->gameObject() : nullptr;
    // Any name that contains the kind is refused, so the target stays null and the missile leaves
    // without one.
    if (struck && struck->name().find(kOwnKind) == std::string::npos) target = struck;
  }
  ArmourGuns::ShotSound(data().sound, data().barrel.get(), turret_->key);
  ProjectileManager::Get().AddProjectile(data().projectile, anAnchor.transform().position(),
                                         data().barrel->transform().forward(), HitData{}, target, &gameObject());
  ArmourGuns::PlayFlash(aFlash);
}

}  // namespace gorvak
