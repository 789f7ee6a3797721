/*
 * Passes the game's queries on to the current PhysicsWorld and holds the settings that outlive any
 * one world: gravity and the layer table. Without a world, queries find nothing, but settings are
 * still stored. A new world reads the gravity when it is built, and the pair filter reads the
 * layer table as pairs come up. A change made while a world exists is also pushed to it, since
 * Bullet keeps its own gravity and its existing pairs.
 */
#include "platform/physics/Physics.h"

#include <array>

#include "platform/physics/PhysicsWorld.h"

namespace gorvak {

namespace {

struct Settings {
  // Bit b of row a: layers a and b ignore each other.
  std::array<std::uint32_t, 32> ignore{};
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
};

// Made on first use, so it is ready even for a caller that runs during static initialisation.
Settings& TheSettings() {
  static Settings settings;
  return settings;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask) {
  PhysicsWorld* world = PhysicsWorld::Current();
  // Without a world the caller's hit is left untouched.
  return world && world->Raycast(origin, direction, maxDistance, layerMask, hit);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      std::uint32_t layerMask) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            std::uint32_t layerMask) {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world) return {};
  return world->RaycastAll(origin, direction, maxDistance, layerMask);
}

bool Physics::RaycastSkipping(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                              std::uint32_t layerMask, const GameObject& skipped) {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world && world->RaycastSkipping(origin, direction, maxDistance, layerMask, skipped, hit);
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit, std::uint32_t layerMask) {
  // The difference is passed on unnormalised, because the world divides by the length itself. Two
  // equal points give a zero direction, which hits nothing.
  return Raycast(start, end - start, hit, glm::length(end - start), layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask) {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world) return {};
  return world->OverlapSphere(center, radius, layerMask);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
  Settings& s = TheSettings();
  // Nothing changed, so the costly search for pairs is spared.
  if (GetIgnoreLayerCollision(layerA, layerB) == ignore) return;
  if (ignore) {
    // Both rows are written, so that a lookup may read either. Ignoring 3 and 5 sets bit 5 (32) in
    // row 3 and bit 3 (8) in row 5.
    s.ignore[layerA] |= 1u << layerB;
    s.ignore[layerB] |= 1u << layerA;
  } else {
    s.ignore[layerA] &= ~(1u << layerB);
    s.ignore[layerB] &= ~(1u << layerA);
  }
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->RefilterPairs();
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  // A layer outside 0 to 31 ignores nothing, and the check keeps the index and the shift in range.
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  return (TheSettings().ignore[layerA] >> layerB) & 1u;
}

void Physics::ResetLayerCollisions() {
  TheSettings().ignore.fill(0u);
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->RefilterPairs();
}

glm::vec3 Physics::gravity() { return TheSettings().gravity; }

void Physics::SetGravity(const glm::vec3& gravity) {
  // Stored even when there is no world, for the next one to pick up as it is built.
  TheSettings().gravity = gravity;
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetGravity(gravity);
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->SyncTransforms();
}

}  // namespace gorvak
