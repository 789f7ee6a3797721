#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;

namespace gorvak {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;

// The physics host service: one Bullet world for the running scene.
//
// Once per fixed step (after the behaviours' FixedUpdate) it moves static
// colliders, triggers and kinematic bodies to their objects' transforms,
// steps Bullet once by the engine's fixed step (Time::fixedDeltaTime, so
// bullet time's 0.002 s makes short steps), writes the dynamic bodies' poses
// to their transforms and calls OnCollisionEnter and OnTriggerEnter on the
// enabled behaviours of the objects involved, once per new contact of two
// colliders. At frame start it places interpolated bodies for drawing.
//
// Colliders and bodies join it themselves when they are enabled; there is
// one at a time (Current), added by AddHostServices.
class PhysicsWorld final : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The running physics world, or none.
  static PhysicsWorld* Current();

  void FrameStart() override;
  void FixedStep() override;

  // One step of the given length, as FixedStep does; for tests and tools.
  void Simulate(float seconds);

  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& gravity);

  // Queries (see Physics).
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
               std::uint32_t layerMask, RaycastHit& hit);
  std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                     float maxDistance, std::uint32_t layerMask);
  bool RaycastSkipping(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                       std::uint32_t layerMask, const GameObject& skipped, RaycastHit& hit);
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask);

  // Moves colliders and kinematic bodies to their transforms now.
  void SyncTransforms();
  // The layer collision table changed: pairs are found again.
  void RefilterPairs();

  std::size_t colliderCount() const { return colliders_.size(); }
  std::size_t bodyCount() const { return bodies_.size(); }
  // Steps taken since it was made, and the length of the last one.
  std::uint64_t stepCount() const { return stepCount_; }
  float lastStepLength() const { return lastStepLength_; }
  // Rays and sphere overlaps asked since it was made (the benchmarks' count
  // of queries per frame).
  std::uint64_t queryCount() const { return queryCount_; }

  btDiscreteDynamicsWorld& bullet() { return *world_; }

  // For the components.
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  // The object (or one above it) got another parent.
  void ParentChanged(Collider& collider);
  void ParentChanged(Rigidbody& body);
  // A body setting that changes its Bullet body (mass, kinematic, shape).
  void RebuildBody(Rigidbody& body);
  // Moves a body's Bullet pose (and its object) to a pose.
  void TeleportBody(Rigidbody& body, const glm::vec3& position, const glm::quat& rotation);
  // The collider a Bullet object (and child shape index) stands for.
  static Collider* ColliderOf(const btCollisionObject* object, int childIndex);

 private:
  struct PairKey {
    std::uint64_t a;
    std::uint64_t b;
    bool operator==(const PairKey& o) const { return a == o.a && b == o.b; }
  };
  struct PairHash {
    std::size_t operator()(const PairKey& k) const { return std::hash<std::uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b); }
  };

  // A new contact of two colliders found in a step, sent once the step's
  // manifolds are read.
  struct ContactEvent {
    Collider* a;
    Collider* b;
    glm::vec3 point;
    glm::vec3 normalOnB;  // from b towards a
    float distance;
  };

  static glm::vec3 SurfaceVelocity(const Collider& collider, const glm::vec3& point);
  void SyncCollider(Collider& collider);
  void SyncLayers();
  void RefreshPairs(btCollisionObject& object);
  void WakePartners(const btCollisionObject& object);
  void SyncBody(Rigidbody& body, float step);
  void WriteBodyPoses(float alpha);
  void WritePose(Rigidbody& body, const glm::vec3& position, const glm::quat& rotation);
  void DispatchContacts();
  void BuildBody(Rigidbody& body);
  void UseCompoundShape(Rigidbody& body);
  void PlaceOwnObject(Collider& collider);
  Rigidbody* FindBodyFor(const Collider& collider) const;
  void RebindColliders(Rigidbody& body);

  std::unique_ptr<btCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<btOverlapFilterCallback> filter_;

  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  // The pairs of colliders in touch: the step each pair first touched in
  // and the last step it was seen touching.
  struct Touch {
    std::uint64_t entered;
    std::uint64_t seen;
  };
  std::unordered_map<PairKey, Touch, PairHash> touching_;
  // Kept from step to step so that a step allocates nothing for them.
  std::unordered_map<PairKey, std::size_t, PairHash> eventOf_;
  std::vector<ContactEvent> events_;
  std::vector<Collider*> syncing_;
  std::uint64_t stepCount_ = 0;
  float lastStepLength_ = 0.0f;
  std::uint64_t queryCount_ = 0;
};

}  // namespace gorvak
