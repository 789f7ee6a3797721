/*
 * Decides by the target's layer whether a missile homes. Steer copies a live target's position
 * into endPosition, then turns towards that point whether or not it was refreshed.
 */
#include "weapons/Missile.h"

#include "data/GameLayers.h"

namespace gorvak {

namespace {

bool IsHomingTarget(const GameObject& aTarget) {
  const int layer = aTarget.layer();
  return layer == GameLayers::kDestructibles || layer == GameLayers::kGorvak || layer == GameLayers::kVehicles;
}

}  // namespace

bool Missile::HomesOn() const {
  const GameObject* target = projectileData.target.get();
  return target && IsHomingTarget(*target);
}

bool Missile::Steer() {
  const GameObject* target = projectileData.target.get();
  // A target already being destroyed no longer updates endPosition, so the place copied last stays
  // the goal.
  if (target && !target->IsDestroying() && IsHomingTarget(*target)) {
    projectileData.endPosition = target->transform().position();
  }
  TurnTowards(projectileData.endPosition);
  return false;
}

}  // namespace gorvak
