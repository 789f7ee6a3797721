#include "weapons/Projectile.h"

#include <glm/gtc/quaternion.hpp>

#include "audio/AudioManager.h"
#include "data/Data.h"
#include "data/GameLayers.h"
#include "data/SceneExtensions.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "weapons/EffectObjects.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {

namespace {

// New projectiles start this far ahead of the muzzle.
constexpr float kMuzzleClearance = 2.2f;
// The ray reaches this much past the stretch of the frame.
constexpr float kProjectileRayMargin = 0.1f;

}  // namespace

glm::quat UpAlong(const glm::vec3& aDirection) {
  if (glm::length(aDirection) <= 0.0f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  // Look along the shot, then tip forward a quarter turn about the local x
  // axis, so the up axis takes the forward one's place.
  return LookRotation(glm::normalize(aDirection)) * glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
}

void Projectile::Initialize(const ProjectileData& aProjectileData, bool fromPool) {
  projectileData = aProjectileData;
  fromPool_ = fromPool;
  ended_ = false;
  layerMask = ProjectileManager::Get().projectileLayerMask;
  ProjectileData& data = projectileData;
  if (glm::length(data.direction) > 0.0f) data.direction = glm::normalize(data.direction);
  transform().SetPositionAndRotation(data.startPosition + data.direction * kMuzzleClearance, UpAlong(data.direction));
  data.position = transform().position();
  GameObjectExtensions::SetLayerRecursively(gameObject(), ProjectileManager::Get().projectileLayer);
  InitializeSpecific();
}

void Projectile::Update() {
  if (ended_ || Data::Get().pause) return;
  UpdateSpecific();
}

void Projectile::UpdateSpecific() {
  ProjectileData& data = projectileData;
  const float step = data.speed * Time::deltaTime();
  if (CastAhead(data.direction, step + kProjectileRayMargin)) {
    ProjectileManager::Get().ProjectileDamage(data, hitData);
    Destroy();
    return;
  }
  transform().SetPosition(transform().position() + data.direction * step);
  AgeAndEnd();
}

bool Projectile::CastAhead(const glm::vec3& aDirection, float aLength) {
  if (!Physics::Raycast(transform().position(), aDirection, rayCastHit, aLength, layerMask)) return false;
  hitData = ProjectileManager::RayCastHitToHitData(rayCastHit);
  return true;
}

void Projectile::AgeAndEnd() {
  ProjectileData& data = projectileData;
  data.position = transform().position();
  // A life of nothing counts as one frame at full strength.
  data.lifePercentage = data.sourceLifeTime() > 0.0f ? data.lifetime / data.sourceLifeTime() : 1.0f;
  data.strength = data.sourceStrength() * data.lifePercentage;
  data.lifetime -= Time::deltaTime();
  if (data.lifetime <= 0.0f) Destroy();
}

void Projectile::Destroy() {
  if (ended_) return;
  ended_ = true;
  if (projectileData.sound != "None") {
    if (AudioManager* audio = ServiceSlot<AudioManager>::Find()) audio->StopSFX(projectileData.sound);
  }
  ReleaseObject();
}

void Projectile::ReleaseObject() { EffectObjects::Release(gameObject(), projectileData.prefab, fromPool_); }

}  // namespace gorvak
