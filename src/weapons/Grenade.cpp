/*
 * Flies one grenade from the throw to its blast. Initialize copies the records, places the object
 * and gives its body a starting velocity and a spin, after which physics carries it. Update burns
 * the fuse and casts a ray along the current velocity, and whichever ends the flight first leads
 * to Explode. The flag ended_ shuts both Update and Explode until Initialize clears it, so a
 * pooled object can be thrown again.
 */
#include "weapons/Grenade.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraManager.h"
#include "data/Data.h"
#include "data/SceneExtensions.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "startup/Scripts.h"
#include "weapons/AreaDamageManager.h"
#include "weapons/EffectObjects.h"
#include "weapons/ExplosionManager.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {

namespace {

// Added to the ray's length: at speed 20, with 0.02 s as the longer of frame and physics step, the
// ray is 20 * 0.02 + 0.3 = 0.7 long.
constexpr float kGrenadeRayMargin = 0.3f;
constexpr float kTumble = 100.0f;

}  // namespace

void Grenade::Initialize(const ProjectileData& aProjectileData, const HitData& aHitData, bool fromPool) {
  projectileData = aProjectileData;
  hitData = aHitData;
  fromPool_ = fromPool;
  ended_ = false;
  layerMask = ProjectileManager::Get().projectileLayerMask;
  // The fuse is the kind's lifetime.
  if (projectileData.lifetime > 0.0f) lifeTime = projectileData.lifetime;
  // Has to come before AimOffset, which measures from the object's own position.
  transform().SetPosition(projectileData.startPosition);
  GameObjectExtensions::SetLayerRecursively(gameObject(), ProjectileManager::Get().projectileLayer);
  Rigidbody* body = gameObject().AddComponent<Rigidbody>();
  body->SetAngularDrag(1.0f);
  body_ = body;
  const glm::vec3 d = AimOffset(aHitData);
  const float reach = glm::length(d);
  // The height is replaced by the full distance, which on level ground makes a 45 degree throw.
  // With gravity 10 and an aim offset of (10, 0, 0), lob is (10, 10, 0) and the speed sqrt(10 *
  // 10) = 10, which carries 10 units before the thrower's velocity is added.
  const glm::vec3 lob(d.x, reach, d.z);
  glm::vec3 velocity = ThrowerVelocity();
  if (glm::length(lob) > 0.0f) {
    // fabs keeps a rounding error below zero from turning sqrt into NaN. For an aim straight down
    // the sum is zero, and only the thrower's velocity remains.
    const float speed = std::sqrt(std::fabs(d.y + reach) * glm::length(Physics::gravity()));
    velocity += glm::normalize(lob) * speed;
  }
  body->SetVelocity(velocity);
  const glm::vec2 spin = Random::InsideUnitCircle() * kTumble;
  body->AddRelativeTorque(glm::vec3(spin.x, spin.y, 0.0f));
}

glm::vec3 Grenade::AimOffset(const HitData& aHitData) const {
  const glm::vec3 position = transform().position();
  if (aHitData.result && aHitData.distance <= maxRange) return aHitData.position - position;
  // Nothing aimed near enough: a point along the camera's view, or along
  // the throw when there is no camera.
  const GameObject* camera = CameraManager::Get().activeCamera.get();
  // The direction is used at the length it has, so only a unit vector gives a point exactly
  // maxRange away.
  if (!camera) return projectileData.direction * maxRange;
  const Transform& view = camera->transform();
  return view.position() + view.forward() * maxRange - position;
}

// Reads the hero's controller, whoever the record names as sender; without a hero or a controller
// the throw gets no extra speed.
glm::vec3 Grenade::ThrowerVelocity() const {
  const Behaviour* hero = Scripts::Get().gorvak.get();
  if (!hero) return glm::vec3(0.0f);
  const auto* controller = hero->gameObject().GetComponent<CharacterController>();
  return controller ? controller->velocity() : glm::vec3(0.0f);
}

void Grenade::Update() {
  // Leaving before the subtraction keeps the fuse from burning during a pause.
  if (ended_ || Data::Get().pause) return;
  deltaTime = Time::deltaTime();
  lifeTime -= deltaTime;
  const glm::vec3 velocity = body_ ? body_->velocity() : glm::vec3(0.0f);
  // The ray covers the frame's flight even below the physics rate, so a
  // fast grenade cannot pass a roof between two frames.
  const float reach = glm::length(velocity) * std::max(deltaTime, Time::fixedDeltaTime()) + kGrenadeRayMargin;
  RaycastHit hit;
  const bool struck = Physics::Raycast(transform().position(), velocity, hit, reach, layerMask);
  if (struck || lifeTime <= 0.0f) Explode();
}

void Grenade::Explode() {
  if (ended_) return;
  ended_ = true;
  // Read before Release gives the object up, since both the explosion and the area damage need the
  // place.
  const glm::vec3 at = transform().position();
  ExplosionManager::Get().AddExplosion("Default", at);
  AreaDamageManager::Get().AddAreaDamage("Small", at);
  EffectObjects::Release(gameObject(), projectileData.prefab, fromPool_);
}

}  // namespace gorvak
