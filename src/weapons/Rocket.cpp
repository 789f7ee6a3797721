#include "weapons/Rocket.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "data/SceneExtensions.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "resources/Loader.h"
#include "weapons/AreaDamageManager.h"
#include "weapons/EffectObjects.h"
#include "weapons/ExplosionManager.h"

namespace gorvak {

namespace {

constexpr float kRocketRayMargin = 0.1f;
constexpr float kTurnRate = 5.0f;      // share of the remaining turn per second
constexpr float kRollDegrees = 45.0f;  // per second, when flying blind

}  // namespace

void Rocket::InitializeSpecific() {
  homeTo = HomesOn();
  // A point aimed at from farther than the default would read as passed on
  // the first frame: the rocket would blow up at the muzzle.
  distance = std::max(distance, glm::distance(transform().position(), projectileData.endPosition));
  if (projectileData.target && ScattersAtLaunch()) {
    transform().Rotate(glm::vec3(static_cast<float>(Random::Range(-15, -5)), 0.0f, 0.0f));
    transform().Rotate(glm::vec3(0.0f, 0.0f, static_cast<float>(Random::Range(-7, 7))));
    projectileData.direction = transform().up();
  }
  if (GameObject* smoke = Loader::LoadGameObject(TrailPath())) {
    TransformExtensions::ResetToParent(smoke->transform(), &gameObject());
    // The smoke keeps its own size on a scaled model.
    const glm::vec3 scale = transform().lossyScale();
    if (scale.x != 0.0f && scale.y != 0.0f && scale.z != 0.0f) smoke->transform().SetLocalScale(1.0f / scale);
    GameObjectExtensions::SetEmissionInChildren(*smoke, false);
    trail = smoke;
  }
}

bool Rocket::HomesOn() const { return static_cast<bool>(projectileData.target); }

void Rocket::EnableTrailOnce() {
  if (trailEnabled) return;
  trailEnabled = true;
  if (trail) GameObjectExtensions::SetEmissionInChildren(*trail, true);
}

void Rocket::UpdateSpecific() {
  EnableTrailOnce();
  const float step = projectileData.speed * Time::deltaTime();
  if (CastAhead(projectileData.direction, step + kRocketRayMargin)) {
    Explode();
    return;
  }
  if (homeTo) {
    if (Steer()) return;
  } else {
    transform().Rotate(glm::vec3(0.0f, kRollDegrees * Time::deltaTime(), 0.0f));
  }
  MoveAndAge();
}

bool Rocket::Steer() {
  TurnTowards(projectileData.endPosition);
  const float remaining = glm::distance(transform().position(), projectileData.endPosition);
  if (remaining <= distance) {
    distance = remaining;
    return false;
  }
  // Moving away again: it has passed the aimed point.
  Explode();
  return true;
}

void Rocket::TurnTowards(const glm::vec3& aPoint) {
  const glm::quat from = transform().rotation();
  const glm::quat to = UpAlong(aPoint - transform().position());
  transform().SetRotation(glm::slerp(from, to, glm::clamp(kTurnRate * Time::deltaTime(), 0.0f, 1.0f)));
  projectileData.direction = transform().up();
}

void Rocket::MoveAndAge() {
  transform().SetPosition(transform().position() + projectileData.direction * projectileData.speed * Time::deltaTime());
  AgeAndEnd();
}

void Rocket::Explode() {
  const glm::vec3 at = transform().position();
  ExplosionManager::Get().AddExplosion(ExplosionName(), at);
  AreaDamageManager::Get().AddAreaDamage(AreaDamageName(), at, projectileData.sender.get());
  Destroy();
}

void Rocket::Destroy() {
  if (ended()) return;
  DropTrail();
  Projectile::Destroy();
}

void Rocket::OnDestroy() {
  // A pool that takes the object back while it flies takes this behaviour
  // off it: the smoke must not stay on the recycled model. When the object
  // itself goes, the smoke goes with it.
  if (gameObject().IsDestroying() || !World::HasCurrent()) return;
  DropTrail();
}

void Rocket::DropTrail() {
  GameObject* smoke = trail.get();
  trail.reset();
  if (!smoke || smoke->IsDestroying()) return;
  smoke->SetParent(EffectObjects::Holder(), true);
  GameObjectExtensions::SetEmissionInChildren(*smoke, false);
  World::Current().Destroy(smoke, TrailLinger());
}

}  // namespace gorvak
