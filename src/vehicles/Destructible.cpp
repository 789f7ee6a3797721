/*
 * Runs an object that can be broken, from setup through damage to debris. Initialize stores its
 * data, sets the layer and may give it a rigid body or hang it under the surface below. Damage
 * takes off health until none is left and then calls Kill, which marks the object destroyed,
 * throws and chars it, sets off a blast, adds spawners and pickups and reports the score. The
 * steps from the throw to the pickups are guarded one by one, so a failure in one leaves the rest
 * to run.
 */
#include "vehicles/Destructible.h"

#include <exception>

#include <glm/gtc/quaternion.hpp>

#include "data/GenericFunctionsScript.h"
#include "missions/MissionManager.h"
#include "missions/PickUpManager.h"
#include "missions/SpawnerManager.h"
#include "platform/core/FieldTable.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "vehicles/DestructibleManager.h"
#include "weapons/AreaDamageManager.h"
#include "weapons/ExplosionManager.h"

namespace gorvak {

namespace {

constexpr const char* kBreakAreaDamage = "Small";
constexpr float kDebrisDensity = 1.0f;
constexpr float kDebrisAngularDrag = 0.05f;
// A body set up with no weight of its own still has to move.
constexpr float kSmallestMass = 1.0f;

// One step of the destruction that must not keep the others from running:
// what it throws is logged and the destruction goes on.
template <class F>
void Guarded(const GameObject& anObject, const char* aStep, F&& aFunction) {
  try {
    aFunction();
  } catch (const std::exception& error) {
    Log::Error("[Destructible] " + anObject.name() + ": " + aStep + " failed: " + error.what());
  }
}

}  // namespace

const FieldTable<Destructible>& Destructible::Fields() {
  static const FieldTable<Destructible> table =
      FieldTable<Destructible>().Add("destructible", &Destructible::destructible);
  return table;
}

void Destructible::Initialize(const DestructibleData& aDestructibleData) {
  destructibleData = aDestructibleData;
  destructible = destructibleData.type;
  gameObject().SetLayer(DestructibleManager::Get().destructibleLayer);
  // Only an object that is not dynamic can be hung under another; a dynamic one is left to its own
  // body.
  if (destructibleData.dynamic) {
    Rigidbody* body = gameObject().GetComponent<Rigidbody>();
    if (!body) body = gameObject().AddComponent<Rigidbody>();
    float mass = static_cast<float>(destructibleData.mass);
    if (mass <= 0.0f) {
      Log::Warning("[Destructible] " + gameObject().name() + ": Destructibles/" + destructibleData.type +
                   " is dynamic with mass " + std::to_string(destructibleData.mass) + "; it weighs 1 kg instead");
      mass = kSmallestMass;
    }
    body->SetMass(mass);
  } else if (destructibleData.reParent) {
    Reparent();
  }
  InitializeSpecific();
}

void Destructible::Reparent() {
  GameObject& self = gameObject();
  Transform* below = GenericFunctionsScript::GetParentBelow(self.transform().position(), &self);
  // With nothing below, it keeps the parent it has.
  if (!below) return;
  GameObject& surface = below->gameObject();
  // Never under itself or one of its own parts: the tree would close on itself.
  if (&surface == &self || surface.IsChildOf(self)) return;
  self.SetParent(&surface, true);
}

bool Destructible::Damage(const ProjectileData& aProjectileData, const HitData& aHitData) {
  // Health may go below 0, and at most one hit returns true: from health 10, three hits of 6 leave
  // 4, -2 and -8 and return false, true and false.
  destructibleData.health -= aProjectileData.damage;
  if (destructibleData.health > 0.0f || destructibleData.destroyed) return false;
  Kill(aProjectileData, aHitData);
  return true;
}

std::string Destructible::GetImpactType(float) const { return destructibleData.impact; }

// There is no hit to pass on, and the overload below reads neither argument.
void Destructible::Kill() { Kill(ProjectileData{}, HitData{}); }

void Destructible::Kill(const ProjectileData&, const HitData&) {
  // Once only: a second lethal hit in the same frame finds it broken.
  if (destructibleData.destroyed) return;
  // Set before the steps below, so that a call coming back here during one of them ends at the
  // check above.
  destructibleData.destroyed = true;
  GameObject& self = gameObject();
  DestructibleManager& manager = DestructibleManager::Get();
  // A moving rigid body needs a convex mesh collider, so this comes before Throw ends the
  // kinematic state.
  if (auto* mesh = self.GetComponent<MeshCollider>()) mesh->SetConvex(true);
  if (GameObject* debris = manager.DebrisHolder()) self.SetParent(debris, true);
  Guarded(self, "the throw", [this] { Throw(); });
  Guarded(self, "the blast", [this] { SetOff(); });
  Guarded(self, "the debris material", [this] { Char(); });
  const glm::vec3 at = self.transform().position();
  Guarded(self, "the spawners", [&] { SpawnerManager::Get().AddSpawners(at, destructibleData.spawners); });
  Guarded(self, "the pickups", [&] { PickUpManager::Get().AddPickUps(at, destructibleData.pickUps, PickUpRadius()); });
  // A negative lifetime leaves the debris lying; 0 or more destroys it after that delay.
  if (destructibleData.lifetime >= 0.0f) World::Current().Destroy(&self, destructibleData.lifetime);
  // Stands after the guarded steps, so the target still counts when one of them has failed.
  MissionManager::Get().ProcessTarget(destructibleData.type, destructibleData.score);
}

void Destructible::Throw() {
  Rigidbody* body = gameObject().GetComponent<Rigidbody>();
  if (!body) body = gameObject().AddComponent<Rigidbody>();
  body->SetIsKinematic(false);
  // The density goes in before the mass is read, because the spin and the throw scale with that
  // mass; a body still without weight gets 1.
  body->SetDensity(kDebrisDensity);
  if (body->mass() <= 0.0f) body->SetMass(kSmallestMass);
  body->SetDrag(0.0f);
  body->SetAngularDrag(kDebrisAngularDrag);
  body->SetUseGravity(true);
  body->SetConstraints(RigidbodyConstraints::None);
  // The velocity goes now; the spin and the throw act at the next step.
  body->SetVelocity(glm::vec3(0.0f));
  body->SetAngularVelocity(glm::vec3(0.0f));
  const float mass = body->mass();
  body->AddRelativeTorque(Random::OnUnitSphere() * static_cast<float>(Random::Range(200, 400)) * mass);
  // The mass cancels out, so heavy debris is thrown as high as light debris: a factor of 1000
  // means an acceleration of 1000 at any weight.
  body->AddForce(glm::vec3(0.0f, 1.0f, 0.0f) * static_cast<float>(Random::Range(800, 1500)) * mass);
}

void Destructible::SetOff() {
  const glm::vec3 at = transform().position();
  ExplosionManager::Get().AddExplosion(destructibleData.explosion, at);
  AreaDamageManager::Get().AddAreaDamage(kBreakAreaDamage, at);
}

void Destructible::Char() {
  MeshRenderer* renderer = gameObject().GetComponent<MeshRenderer>();
  // Without a renderer on the object itself, its children keep their materials too.
  if (!renderer) return;
  const MaterialPtr material = DestructibleManager::Get().DebrisMaterial();
  if (!material) return;
  // The parts that break away with it are charred too.
  for (MeshRenderer* part : gameObject().GetComponentsInChildren<MeshRenderer>(true)) part->SetSharedMaterial(material);
}

float Destructible::PickUpRadius() const {
  // Half the diagonal of the bounding box: extents of 1, 2 and 2 give 3. The collider is asked
  // first, then the renderer, and with neither the radius is 1.
  if (const Collider* collider = gameObject().GetComponent<Collider>()) return glm::length(collider->bounds().extents);
  if (auto* renderer = gameObject().GetComponent<MeshRenderer>()) return glm::length(renderer->bounds().extents);
  return 1.0f;
}

}  // namespace gorvak
