#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/RaycastHit.h"

namespace gorvak {

class Collider;
class GameObject;

// Physics queries and settings for game code. Queries ask the running
// PhysicsWorld and find nothing when there is none.
//
// Host rules:
//  - a ray does not report a collider that contains its origin (an enemy
//    aims from inside its own capsule), nor a triangle it meets from behind;
//  - rays and sphere overlaps include trigger colliders: content keeps plain
//    trigger volumes on a layer outside every mask;
//  - masks are bit sets over layer numbers (Layers): 24577 = layers 0, 13
//    and 14; 49152 = 14 and 15.
class Physics {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest collider on the ray within maxDistance whose layer is in the
  // mask. The direction need not be of unit length (a zero one hits nothing).
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, std::uint32_t layerMask = kDefaultRaycastLayers);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction,
                      float maxDistance = kInfinity, std::uint32_t layerMask = kDefaultRaycastLayers);
  // Every collider on the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance = kInfinity,
                                            std::uint32_t layerMask = kDefaultRaycastLayers);
  // The nearest collider on the ray that is not on `skipped` or below it:
  // the first of RaycastAll's hits that is not, found without walking the
  // whole ray (a character's aim passes its own colliders).
  static bool RaycastSkipping(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                              std::uint32_t layerMask, const GameObject& skipped);
  // Whether anything on the mask lies on the segment between two points.
  static bool Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit,
                       std::uint32_t layerMask = kDefaultRaycastLayers);

  // Every collider on the mask that the sphere touches or holds, each once.
  static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                              std::uint32_t layerMask = kAllLayers);

  // The layer collision table: which layers' colliders bump into and notice
  // each other (all do at first). It lives for the process.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  static bool LayersCollide(int layerA, int layerB) { return !GetIgnoreLayerCollision(layerA, layerB); }
  // Every layer collides with every other again.
  static void ResetLayerCollisions();

  // The world's gravity (default (0, -9.81, 0)).
  static glm::vec3 gravity();
  static void SetGravity(const glm::vec3& gravity);

  // Moves every collider and kinematic body to its object's transform now,
  // rather than at the next fixed step.
  static void SyncTransforms();
};

}  // namespace gorvak
