/*
 * Flies shells and bombs as physics bodies and sets off their blast. InitializeSpecific adds the
 * collider and the body, then calls the virtual Launch, which a Bomb replaces. From then on
 * physics moves the body: FixedUpdate derives direction from the movement since the last step, and
 * UpdateSpecific casts a ray along it to find what to blow up on. Destroy and OnDestroy both
 * detach the smoke through DropTrail.
 */
#include "weapons/Shell.h"

#include <cmath>

#include "data/SceneExtensions.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "resources/Loader.h"
#include "weapons/AreaDamageManager.h"
#include "weapons/EffectObjects.h"
#include "weapons/ExplosionManager.h"

namespace gorvak {

namespace {

constexpr float kScatter = 12.0f;
constexpr float kDropWithoutTarget = 100.0f;
constexpr float kShellRayMargin = 1.0f;
constexpr float kTrailLinger = 1.0f;
constexpr float kBombPush = 450.0f;

}  // namespace

void Shell::InitializeSpecific() {
  transform().SetPosition(transform().position() + projectileData.direction);
  gameObject().AddComponent<BoxCollider>();
  Rigidbody* rigidbody = gameObject().AddComponent<Rigidbody>();
  rigidbody->SetFreezeRotation(true);
  body_ = rigidbody;
  Launch(*rigidbody);
  // Taken after the move above; the default of zero would make the first FixedUpdate face the
  // shell along its offset from the world's origin.
  previousPosition = transform().position();
  if (GameObject* smoke = Loader::LoadGameObject("Effects/MammothTankGrenadeTrail_Prefab")) {
    TransformExtensions::ResetToParent(smoke->transform(), &gameObject());
    const glm::vec3 scale = transform().lossyScale();
    if (scale.x != 0.0f && scale.y != 0.0f && scale.z != 0.0f) smoke->transform().SetLocalScale(1.0f / scale);
    GameObjectExtensions::SetEmissionInChildren(*smoke, false);
    trail = smoke;
  }
}

void Shell::Launch(Rigidbody& aBody) {
  const glm::vec3 position = transform().position();
  const GameObject* target = projectileData.target.get();
  const glm::vec3 aim = target ? target->transform().position() : position - glm::vec3(0.0f, kDropWithoutTarget, 0.0f);
  // The scatter lies in the ground's plane, so a shell comes down within
  // kScatter of its mark whatever the height it is fired from.
  const glm::vec2 scatter = Random::InsideUnitCircle() * kScatter;
  const glm::vec3 from = position + glm::vec3(scatter.x, 0.0f, scatter.y);
  const glm::vec3 d = aim - from;
  const float across = glm::length(glm::vec3(d.x, 0.0f, d.z));
  // Rise equals ground distance, which makes the 45 degrees. A mark straight below gives a zero
  // vector that cannot be normalized; the shell then gets no launch velocity and just falls.
  const glm::vec3 lob(d.x, across, d.z);
  if (glm::length(lob) <= 0.0f) return;
  // For a mark on the same level 40 away and gravity 10 this is the square root of 400, so 20,
  // whose range at 45 degrees is 20 * 20 / 10 = 40.
  const float speed = std::sqrt(std::fabs(d.y + across) * glm::length(Physics::gravity()));
  aBody.SetVelocity(glm::normalize(lob) * speed);
}

void Bomb::Launch(Rigidbody& aBody) { aBody.AddForce(transform().up() * kBombPush); }

void Shell::FixedUpdate() {
  if (ended()) return;
  const glm::vec3 position = transform().position();
  const glm::vec3 moved = position - previousPosition;
  // At rest there is no way to face.
  if (glm::length(moved) > 0.0f) {
    projectileData.direction = glm::normalize(moved);
    transform().SetRotation(UpAlong(projectileData.direction));
  }
  previousPosition = position;
}

void Shell::UpdateSpecific() {
  ProjectileData& data = projectileData;
  data.position = transform().position();
  // From here speed is the distance covered in one frame, not per second: 20 m/s at 0.02 s gives
  // 0.4, so the ray below reaches 1.4.
  data.speed = body_ ? glm::length(body_->velocity()) * Time::deltaTime() : 0.0f;
  if (CastAhead(data.direction, data.speed + kShellRayMargin)) {
    ExplosionManager::Get().AddExplosion(ExplosionName(), data.position);
    AreaDamageManager::Get().AddAreaDamage(AreaDamageName(), data.position, data.sender.get());
    Destroy();
    return;
  }
  // The smoke starts on the second frame, clear of the gun.
  trailActive = !trailActive;
  if (trailActive && trail && !trailEnabled_) {
    GameObjectExtensions::SetEmissionInChildren(*trail, true);
    trailEnabled_ = true;
  }
  data.lifetime -= Time::deltaTime();
  // A lifetime that runs out ends the shell without a blast.
  if (data.lifetime <= 0.0f) Destroy();
}

void Shell::Destroy() {
  if (ended()) return;
  DropTrail();
  Projectile::Destroy();
}

void Shell::OnDestroy() {
  if (gameObject().IsDestroying() || !World::HasCurrent()) return;
  DropTrail();
}

void Shell::DropTrail() {
  GameObject* smoke = trail.get();
  // Clearing the handle first makes a second call, such as OnDestroy after Destroy, do nothing.
  trail.reset();
  if (!smoke || smoke->IsDestroying()) return;
  smoke->SetParent(EffectObjects::Holder(), true);
  GameObjectExtensions::SetEmissionInChildren(*smoke, false);
  World::Current().Destroy(smoke, kTrailLinger);
}

}  // namespace gorvak
