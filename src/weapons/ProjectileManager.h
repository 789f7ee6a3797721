#pragma once

#include <cstdint>

#include "data/ServiceSlot.h"
#include "weapons/ProjectileData.h"

namespace gorvak {

// Fires and resolves the shots of a mission, from its pools of projectiles.
// For now it makes no pools and fires nothing.
class ProjectileManager {
 public:
  static ProjectileManager& Get() { return ServiceSlot<ProjectileManager>::Get(); }

  // Shots, aim rays and ground probes test these layers.
  std::uint32_t projectileLayerMask = kProjectileLayerMask;

  // At mission set-up, before any character or projectile is made.
  void Initialize();
};

}  // namespace gorvak
