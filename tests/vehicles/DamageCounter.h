#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "weapons/Damageable.h"
#include "weapons/ProjectileData.h"

namespace gorvak::test {

// Something shots and blasts can hurt that only adds up what it takes: a
// target standing in for an enemy or the hero.
class DamageCounter : public Behaviour, public Damageable {
 public:
  float taken = 0.0f;
  bool Damage(const ProjectileData& projectileData, const HitData&) override {
    taken += projectileData.damage;
    return false;
  }
  std::string GetImpactType(float) const override { return "EnemyHitSmall"; }
};

}  // namespace gorvak::test
