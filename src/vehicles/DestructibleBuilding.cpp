/*
 * Runs the collapse of a building as a small state machine that Update moves on frame by frame. A
 * lethal Damage only marks the state; an Update while the game is not paused then breaks what is
 * built in, raises the dust and switches to sinking, and Sink ends in Kill once the building has
 * gone down by its own height. The position, bounds and height taken at set-up are what the later
 * steps measure from, so InitializeSpecific has to run before the first hit.
 */
#include "vehicles/DestructibleBuilding.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/Data.h"
#include "data/GameLayers.h"
#include "data/SceneExtensions.h"
#include "missions/MissionManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"
#include "resources/Loader.h"
#include "vehicles/DestructibleManager.h"
#include "vehicles/VehicleKill.h"
#include "weapons/ExplosionManager.h"

namespace gorvak {

namespace {

constexpr const char* kDustEmitter = "Effects/BuildingDestructionEmitter_Prefab";
constexpr float kCollapseShake = 1.5f;  // the smaller of 1 and 0.05, times 30

// A random direction along the ground; a draw straight up or down is drawn
// again, since it has no direction along the ground.
glm::vec3 RandomHorizontal() {
  while (true) {
    glm::vec3 v = Random::OnUnitSphere();
    v.y = 0.0f;
    if (glm::length(v) > 1e-4f) return glm::normalize(v);
  }
}

}  // namespace

void DestructibleBuilding::InitializeSpecific() {
  gameObject().SetLayer(DestructibleManager::Get().buildingLayer);
  const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh()) return;
  sourcePosition = transform().position();
  bounds_ = filter->sharedMesh()->bounds();
  height_ = bounds_.size().y;
}

bool DestructibleBuilding::Damage(const ProjectileData& aProjectileData, const HitData&) {
  if (destructibleData.destroyed || state != State::INACTIVE) return false;
  destructibleData.health -= aProjectileData.damage;
  // Health of exactly 0 counts as destroyed: 30 left and a shot of 30 starts the collapse. True
  // goes back for that one hit alone, since the state then turns later ones away.
  if (destructibleData.health > 0.0f) return false;
  state = State::HIT_DESTROY;
  return true;
}

void DestructibleBuilding::Update() {
  if (Data::Get().pause) return;
  switch (state) {
    case State::HIT_DESTROY: StartCollapse(); break;
    case State::DESTROY: Sink(); break;
    default: break;
  }
}

void DestructibleBuilding::StartCollapse() {
  KillChildren();
  shakeIntensity_ = kCollapseShake;
  state = State::DESTROY;
  destructibleData.destroyed = true;
  if (GameObject* dust = Loader::LoadGameObject(kDustEmitter)) {
    dust->transform().SetPosition(transform().position());
    dust->transform().SetRotation(transform().rotation());
    // A foot of 20 by 12 gives a dust scale of 23.5 by 1 by 15.5.
    dust->transform().SetLocalScale(glm::vec3(bounds_.size().x + kDustMargin, 1.0f, bounds_.size().z + kDustMargin));
    destructionEmitter_ = dust;
  }
  Rigidbody* body = gameObject().GetComponent<Rigidbody>();
  if (!body) body = gameObject().AddComponent<Rigidbody>();
  // Kinematic, so that gravity and contacts do not move the building while Sink sets its position.
  body->SetIsKinematic(true);
}

void DestructibleBuilding::Sink() {
  const float current = transform().position().y;
  // The shake fades as the building goes down. With a height of 20, a start at 10 and a current
  // height of 5, a quarter has sunk and the offset is 0.75 long.
  const float above = height_ > 0.0f ? std::max(0.0f, 1.0f - (sourcePosition.y - current) / height_) : 0.0f;
  shakeVector_ = RandomHorizontal();
  // Measured from sourcePosition afresh, so the random offsets do not add up and carry the
  // building away.
  transform().SetPosition(glm::vec3(sourcePosition.x, current, sourcePosition.z) + shakeVector_ * above);
  if (Time::frameCount() % kBlastEveryFrames == 0) WallBlast();
  if (current <= sourcePosition.y - height_) {
    Kill();
    return;
  }
  // Read back after the shake, so that the step down keeps this frame's sideways offset.
  const glm::vec3 at = transform().position();
  transform().SetPosition(glm::vec3(at.x, current - kSinkSpeed * Time::deltaTime(), at.z));
}

void DestructibleBuilding::WallBlast() {
  const float a = bounds_.extents.x + kWallOffset;
  const float c = bounds_.extents.z + kWallOffset;
  glm::vec3 point{0.0f};
  // Half of the blasts go to the two walls across z and half to those across x; the other
  // coordinate is drawn along the wall.
  if (Random::Value() > 0.5f) {
    point.x = Random::Range(-a, a);
    point.z = Random::Value() <= 0.5f ? -c : c;
  } else {
    point.z = Random::Range(-c, c);
    point.x = Random::Value() > 0.5f ? a : -a;
  }
  // From the part already sunk up to the roof.
  const float current = transform().position().y;
  const int sunk = static_cast<int>(std::abs(sourcePosition.y - std::abs(current)));
  point.y = static_cast<float>(Random::Range(sunk, static_cast<int>(height_)));
  ExplosionManager::Get().AddExplosion(kWallExplosion, transform().TransformPoint(point));
}

void DestructibleBuilding::KillChildren() {
  KillVehiclesBelow(gameObject());
  // A list taken first: each prop leaves the building as it breaks.
  const std::vector<Destructible*> below = gameObject().GetComponentsInChildren<Destructible>(true);
  std::vector<Handle<Destructible>> props(below.begin(), below.end());
  for (const Handle<Destructible>& prop : props) {
    // The search can hand back the building itself, and killing it here would remove it before it
    // has sunk. The handle is tested because breaking one prop may take another with it.
    if (prop && prop.get() != this) prop->Kill();
  }
}

void DestructibleBuilding::Kill() {
  // Sink and outside callers both end here; the guard keeps the building from being counted and
  // scored twice.
  if (state == State::DEAD) return;
  state = State::DEAD;
  destructibleData.destroyed = true;
  if (GameObject* dust = destructionEmitter_.get()) {
    // The dust is no child of the building and has to be removed on its own; emission stops first,
    // so that what is already in the air can settle.
    GameObjectExtensions::SetEmissionInChildren(*dust, false);
    World::Current().Destroy(dust, kDustSettles);
  }
  // The building goes with whatever is still built into it.
  World::Current().Destroy(&gameObject());
  DestructibleManager::Get().CountCollapsed();
  MissionManager::Get().ProcessTarget(destructibleData.type, destructibleData.score);
}

}  // namespace gorvak
