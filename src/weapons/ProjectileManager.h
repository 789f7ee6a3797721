#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "data/ServiceSlot.h"
#include "platform/core/GameObject.h"
#include "weapons/HitData.h"
#include "weapons/ProjectileData.h"

namespace gorvak {

// Fires and resolves the shots of a mission, from its pools of projectiles.
// For now it makes no pools and only counts the shots it is handed.
class ProjectileManager {
 public:
  static ProjectileManager& Get() { return ServiceSlot<ProjectileManager>::Get(); }

  std::int32_t projectileCounter = 0;  // AddProjectile requests since set-up
  // Shots, aim rays and ground probes test these layers.
  std::uint32_t projectileLayerMask = kProjectileLayerMask;

  // At mission set-up, before any character or projectile is made.
  void Initialize();

  // One shot of aType from aPosition along aDirection at what aHitData says
  // was aimed at. Counted; nothing flies yet.
  GameObject* AddProjectile(const std::string& aType, const glm::vec3& aPosition, const glm::vec3& aDirection,
                            const HitData& aHitData, GameObject* aTarget = nullptr, GameObject* aSender = nullptr);
};

}  // namespace gorvak
