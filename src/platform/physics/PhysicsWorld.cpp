/*
 * Keeps a Bullet world in step with the game's colliders and bodies. Solid colliders under a body
 * become parts of its shape; triggers and colliders without a body get a collision object of their
 * own. Simulate carries changed transforms into Bullet, steps it, writes the new poses back and
 * sends the enter callbacks, in that order. The synced matrices record what Bullet last saw or
 * wrote, and a difference from them means the game moved the object. Queries read Bullet's state,
 * so they see a moved collider after the next step or SyncTransforms.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_map>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace gorvak {

using namespace physics_detail;

namespace {

// The world behind the static Physics calls. The first one built takes the place and gives it up
// when destroyed; one built in between does not replace it.
PhysicsWorld* gCurrent = nullptr;

// What a Bullet object's user pointer is.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;

// A new contact counts when its points come this close; a known one lasts
// while Bullet keeps any point of it.
constexpr float kEnterDistance = 0.01f;
// Rays are infinite by default. Cutting them here keeps the end point finite, since infinity times
// a zero direction component would be NaN.
constexpr float kLongestRay = 100000.0f;

// A layer outside 0 to 31 gets no bit and so matches no mask; the test also keeps the shift
// defined.
std::uint32_t LayerBit(int layer) { return (layer >= 0 && layer < 32) ? (1u << layer) : 0u; }

// A root has depth 0 and its child 1. The body list is ordered by this number.
int Depth(const GameObject& object) {
  int depth = 0;
  for (const GameObject* o = object.parent(); o; o = o->parent()) ++depth;
  return depth;
}

// Every collider on the object and below it, those on their way out too.
void CollidersBelow(const GameObject& object, std::vector<Collider*>& found) {
  for (const auto& component : object.components()) {
    if (auto* collider = dynamic_cast<Collider*>(component.get())) found.push_back(collider);
  }
  for (const auto& child : object.children()) CollidersBelow(*child, found);
}

// What the pair filter needs to know about a Bullet object.
struct ObjectInfo {
  // The defaults describe something that neither moves nor reacts.
  const Rigidbody* body = nullptr;
  bool mover = false;
  bool dynamic = false;
  bool trigger = false;
  int layer = 0;
};

ObjectInfo InfoOf(const btCollisionObject* object) {
  ObjectInfo info;
  if (object->getUserIndex() == kBodyObject) {
    const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
    info.body = body;
    info.mover = true;
    info.dynamic = !body->isKinematic();
    // A body has one Bullet object and therefore one layer here, that of its own game object, even
    // if its colliders sit on others. Their own layers are checked later, in DispatchContacts.
    info.layer = body->gameObject().layer();
  } else if (object->getUserIndex() == kColliderObject) {
    const auto* collider = static_cast<const Collider*>(object->getUserPointer());
    info.body = collider->attachedRigidbody();
    // A character controller has no body but moves by itself, so it counts as a mover and can set
    // off static triggers.
    info.mover = info.body != nullptr || dynamic_cast<const CharacterController*>(collider) != nullptr;
    info.trigger = collider->isTrigger();
    info.layer = collider->layer();
  }
  return info;
}

// Which pairs of objects Bullet looks at: colliding layers, something that
// moves, and either a dynamic body or a trigger (nothing else reacts).
class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    if (!a || !b || a->getUserIndex() == 0 || b->getUserIndex() == 0) return true;
    const ObjectInfo ia = InfoOf(a), ib = InfoOf(b);
    // Parts of one body do not meet each other: its triggers would otherwise report its own solid
    // colliders.
    if (ia.body && ia.body == ib.body) return false;
    if (!Physics::LayersCollide(ia.layer, ib.layer)) return false;
    if (!ia.mover && !ib.mover) return false;
    // A kinematic platform against a static wall has a mover, but nothing that could be pushed or
    // notified, so the pair is dropped.
    return ia.dynamic || ib.dynamic || ia.trigger || ib.trigger;
  }
};

// Friction and bounce of a contact from the two colliders' materials.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                      const btCollisionObjectWrapper* wrap1, int, int index1) {
  // The index tells which child of a compound was touched, so each part of a body brings its own
  // material.
  const Collider* a = PhysicsWorld::ColliderOf(wrap0->getCollisionObject(), index0);
  const Collider* b = PhysicsWorld::ColliderOf(wrap1->getCollisionObject(), index1);
  if (!a || !b) return true;
  const PhysicMaterial& ma = a->material();
  const PhysicMaterial& mb = b->material();
  // The higher mode decides for both sides: 0.6 with Average against 0.2 with Minimum gives the
  // minimum, 0.2.
  point.m_combinedFriction =
      PhysicMaterial::CombineValues(ma.dynamicFriction, ma.frictionCombine, mb.dynamicFriction, mb.frictionCombine);
  point.m_combinedRestitution =
      PhysicMaterial::CombineValues(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
  return true;
}

btTransform BodyTransform(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& centerOfMass) {
  // Bullet places a body by its centre of mass, the game by its object's origin. For an object at
  // the origin turned 90 degrees about z, a centre at (0, 1, 0) ends up at (-1, 0, 0).
  return MakeBtTransform(position, rotation) * btTransform(btQuaternion::getIdentity(), ToBt(centerOfMass));
}

// The collider's own pose in the world (its centre, its object's rotation).
btTransform ColliderPose(const Collider& collider, bool upright) {
  const Transform& t = collider.transform();
  // The centre follows the object's scale and rotation in either case; upright drops the rotation
  // of the shape itself, which is how character controllers are placed.
  return MakeBtTransform(t.TransformPoint(collider.center()), upright ? glm::quat(1, 0, 0, 0) : t.rotation());
}

// A mirrored axis of -2 counts as 2, so that shapes get no negative sizes.
glm::vec3 AbsScale(const Transform& t) { return glm::abs(t.lossyScale()); }

// Whether two poses of a child against its body differ by rounding only
// (the body moved, the child with it): a hundredth of a millimetre.
bool SamePlace(const glm::mat4& a, const glm::mat4& b) {
  constexpr float kRounding = 1e-5f;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      if (std::abs(a[column][row] - b[column][row]) > kRounding) return false;
    }
  }
  return true;
}

// Whether a child pose in a body's compound is no move at all: what is left
// is the rounding of the same pose taken there and back (a tenth of a
// millimetre, a ten-thousandth of a turn).
bool IsIdentity(const btTransform& pose) {
  constexpr btScalar kPlace = 1e-4f;
  constexpr btScalar kTurn = 1e-4f;
  if (pose.getOrigin().length() > kPlace) return false;
  const btMatrix3x3& basis = pose.getBasis();
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const btScalar expected = row == column ? 1.0f : 0.0f;
      if (std::abs(basis[row][column] - expected) > kTurn) return false;
    }
  }
  return true;
}

template <class Call>
void SendToBehaviours(GameObject& object, const Call& call) {
  // The targets are gathered first, because a callback may add components to the object and upset
  // a walk over the live list.
  std::vector<Behaviour*> targets;
  for (const auto& component : object.components()) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) targets.push_back(behaviour);
  }
  for (Behaviour* behaviour : targets) {
    // Asked just before the call, since an earlier callback may have disabled or destroyed this
    // one.
    if (behaviour->IsDestroying() || !behaviour->isActiveAndEnabled()) continue;
    // An exception is logged and goes no further, so the remaining behaviours still hear of the
    // contact.
    try {
      call(*behaviour);
    } catch (const std::exception& e) {
      Log::Error("[PhysicsWorld] " + behaviour->ClassName() + " contact callback failed: " + e.what());
    } catch (...) {
      Log::Error("[PhysicsWorld] " + behaviour->ClassName() + " contact callback failed");
    }
  }
}

// The objects a collider's callbacks go to: its own, and its body's.
std::vector<GameObject*> Receivers(Collider& collider) {
  std::vector<GameObject*> objects{&collider.gameObject()};
  if (Rigidbody* body = collider.attachedRigidbody()) {
    // A collider on the body's own object has one receiver, not the same one twice.
    if (&body->gameObject() != objects[0]) objects.push_back(&body->gameObject());
  }
  return objects;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  // The order matters: the dispatcher takes the configuration, and the world takes pointers to the
  // four parts made before it.
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                     configuration_.get());
  // The filter is in place before any object joins, so no pair can be found without it.
  filter_ = std::make_unique<PairFilter>();
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Bullet then refreshes the bounds of active objects alone. Code here that moves a resting or
  // static object has to call updateSingleAabb itself, or queries and pairs would use the old
  // place.
  world_->setForceUpdateAllAabbs(false);
  world_->setGravity(ToBt(Physics::gravity()));
  // One hook for the whole process. Bullet calls it for new contact points when one of the objects
  // carries the custom material flag, which is set on the objects made here.
  gContactAddedCallback = &CombineMaterials;
  if (!gCurrent) gCurrent = this;
}

// Bodies go first, because RemoveBody may hand their colliders back to the world as static ones;
// the second loop then collects those too.
PhysicsWorld::~PhysicsWorld() {
  // Whatever is still in the world leaves it; the components stay.
  while (!bodies_.empty()) RemoveBody(*bodies_.back());
  while (!colliders_.empty()) RemoveCollider(*colliders_.back());
  if (gCurrent == this) gCurrent = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return gCurrent; }

glm::vec3 PhysicsWorld::gravity() const { return ToGlm(world_->getGravity()); }

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  world_->setGravity(ToBt(gravity));
  // Bullet passes a new gravity on to its active bodies. A sleeping one gets it here and is woken,
  // or it would stay at rest under the old pull.
  for (Rigidbody* body : bodies_) {
    if (body->useGravity_ && !body->kinematic_) {
      body->body_->setGravity(ToBt(gravity));
      body->body_->activate(true);
    }
  }
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  if (object->getUserIndex() == kColliderObject) return static_cast<Collider*>(object->getUserPointer());
  if (object->getUserIndex() == kBodyObject) {
    const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
    if (body->colliders_.empty()) return nullptr;
    // The list has the order of the compound's children, so the child number is an index into it.
    // Any other number, such as -1 for a shape without children, falls back to the first collider,
    // which is the right one when the body uses a single plain shape.
    if (childIndex >= 0 && childIndex < static_cast<int>(body->colliders_.size())) return body->colliders_[childIndex];
    return body->colliders_.front();
  }
  return nullptr;
}

Rigidbody* PhysicsWorld::FindBodyFor(const Collider& collider) const {
  // A controller is moved by its own code and stays out of any body above it.
  if (dynamic_cast<const CharacterController*>(&collider)) return nullptr;
  for (const GameObject* o = &collider.gameObject(); o; o = o->parent()) {
    for (const auto& component : o->components()) {
      auto* body = dynamic_cast<Rigidbody*>(component.get());
      // The nearest body wins, starting at the collider's own object. One that is not in this
      // world is passed over, so a body that is leaving can lose its colliders to one further up.
      if (body && body->world_ == this) return body;
    }
  }
  return nullptr;
}

// The velocity of a collider's surface at a point, as the step began.
glm::vec3 PhysicsWorld::SurfaceVelocity(const Collider& collider, const glm::vec3& point) {
  if (const auto* controller = dynamic_cast<const CharacterController*>(&collider)) return controller->velocity();
  const Rigidbody* body = collider.attachedRigidbody();
  if (!body) return glm::vec3(0.0f);
  // Speed of the centre plus spin times arm. A body at rest turning at 2 rad/s about y moves a
  // point 3 m along x at (0, 0, -6). The stored velocities are used because by now the solver has
  // already changed Bullet's.
  return body->stepVelocity_ + glm::cross(body->stepAngularVelocity_, point - body->worldCenterOfMass());
}

// ---- Colliders -------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
  // A second call does nothing, as world_ is already set.
  if (collider.world_ || !collider.attached()) return;
  collider.world_ = this;
  // The place in the list is remembered so that removal needs no search.
  collider.worldIndex_ = colliders_.size();
  colliders_.push_back(&collider);
  Rigidbody* body = FindBodyFor(collider);
  // Set before CreateShape, since a mesh collider picks hull or triangles by its body.
  collider.body_ = body;
  const Transform& t = collider.transform();
  collider.shapeScale_ = AbsScale(t);
  collider.shape_ = collider.CreateShape(collider.shapeScale_);

  if (body && !collider.isTrigger_) {
    // A solid part gets no object of its own. It joins the body's list, and rebuilding the body
    // gives it its child number, centre of mass and share of inertia.
    body->colliders_.push_back(&collider);
    BuildBody(*body);
    return;
  }
  // For a collider with its own object this is the full world matrix. For a part of a body,
  // BuildBody stores the matrix relative to the body instead.
  collider.syncedMatrix_ = t.localToWorldMatrix();
  if (body) body->triggers_.push_back(&collider);
  const bool controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(collider.shape_.get());
  object->setUserPointer(&collider);
  object->setUserIndex(kColliderObject);
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  // Contacts are still found, for the callbacks, but push nothing.
  if (collider.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  // Kinematic tells Bullet that the object may move although it has no mass; a trigger under a
  // body follows that body's transform.
  if (controller || body) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  else flags |= btCollisionObject::CF_STATIC_OBJECT;
  object->setCollisionFlags(flags);
  object->setFriction(collider.material_.dynamicFriction);
  object->setRestitution(collider.material_.bounciness);
  // Solid static colliders rest; movers and triggers keep watching.
  object->forceActivationState((controller || body || collider.isTrigger_) ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  // Placed before it joins the world, so that its first bounds and pairs are taken at the right
  // spot.
  object->setWorldTransform(ColliderPose(collider, controller));
  collider.object_ = std::move(object);
  collider.syncedLayer_ = collider.layer();
  world_->addCollisionObject(collider.object_.get(), btBroadphaseProxy::DefaultFilter,
                             btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  if (collider.world_ != this) return;
  // The last entry fills the gap, so removal costs the same for any length of list. The order of
  // colliders_ therefore means nothing. It also works when the collider is itself the last.
  Collider* last = colliders_.back();
  colliders_[collider.worldIndex_] = last;
  last->worldIndex_ = collider.worldIndex_;
  colliders_.pop_back();
  const std::uint64_t id = collider.InstanceId();
  // Its contacts are forgotten without a callback. If it comes back while still touching, as after
  // a rebuild, the contact counts as new and enter is sent again.
  for (auto it = touching_.begin(); it != touching_.end();) {
    if (it->first.a == id || it->first.b == id) it = touching_.erase(it);
    else ++it;
  }
  if (collider.object_) {
    // The world lets go of the object first, then the object is freed, and the shape it points at
    // is freed at the end.
    world_->removeCollisionObject(collider.object_.get());
    collider.object_.reset();
    if (Rigidbody* body = collider.body_) {
      body->triggers_.erase(std::remove(body->triggers_.begin(), body->triggers_.end(), &collider),
                            body->triggers_.end());
    }
  } else if (Rigidbody* body = collider.body_) {
    body->colliders_.erase(std::remove(body->colliders_.begin(), body->colliders_.end(), &collider),
                           body->colliders_.end());
    // The body stops using the shape before it goes.
    BuildBody(*body);
  }
  collider.shape_.reset();
  collider.body_ = nullptr;
  collider.childIndex_ = -1;
  collider.world_ = nullptr;
}

void PhysicsWorld::PlaceOwnObject(Collider& collider) {
  const bool upright = dynamic_cast<CharacterController*>(&collider) != nullptr;
  collider.object_->setWorldTransform(ColliderPose(collider, upright));
  // Bullet does not refresh the bounds of a resting object by itself, so it is done here.
  world_->updateSingleAabb(collider.object_.get());
}

void PhysicsWorld::SyncCollider(Collider& collider) {
  const glm::mat4& matrix = collider.transform().localToWorldMatrix();
  // An exact comparison: an object nothing has touched keeps the same matrix and costs no more
  // than this.
  if (matrix == collider.syncedMatrix_) return;
  // The size is baked into the shape, so a new scale needs a new shape, while a mere move can keep
  // the old one.
  if (AbsScale(collider.transform()) != collider.shapeScale_) {
    collider.Rebuild();
    return;
  }
  collider.syncedMatrix_ = matrix;
  PlaceOwnObject(collider);
}

// Bullet keeps a pair it has found until the two part, whatever the filter
// says later: an object whose layer changed drops its pairs and finds them
// again under the layer collision table.
void PhysicsWorld::SyncLayers() {
  for (Collider* collider : colliders_) {
    // Parts of a body have no object and are passed over: in the pair filter the body's own layer
    // speaks for them.
    if (!collider->object_ || collider->layer() == collider->syncedLayer_) continue;
    collider->syncedLayer_ = collider->layer();
    RefreshPairs(*collider->object_);
  }
  for (Rigidbody* body : bodies_) {
    if (body->gameObject().layer() == body->syncedLayer_) continue;
    body->syncedLayer_ = body->gameObject().layer();
    RefreshPairs(*body->body_);
    // A sleeping body would not react to its new neighbours.
    if (!body->kinematic_) body->body_->activate(true);
  }
}

void PhysicsWorld::RefreshPairs(btCollisionObject& object) {
  // What rested on it (or lies in it) wakes: its support may be gone, or a
  // new one may push it.
  WakePartners(object);
  world_->refreshBroadphaseProxy(&object);
  // The first call reads the pairs about to be dropped, this one the pairs found again afterwards.
  // Either alone would miss partners that are in one set and not in the other.
  WakePartners(object);
}

void PhysicsWorld::WakePartners(const btCollisionObject& object) {
  const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  if (!proxy) return;
  btBroadphasePairArray& pairs = world_->getPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    // The cache is searched from end to end, so the cost grows with the number of pairs in the
    // world; this is meant for rare changes, not for every step.
    const btBroadphaseProxy* other = pairs[i].m_pProxy0 == proxy   ? pairs[i].m_pProxy1
                                     : pairs[i].m_pProxy1 == proxy ? pairs[i].m_pProxy0
                                                                   : nullptr;
    if (!other) continue;
    auto* partner = static_cast<btCollisionObject*>(other->m_clientObject);
    if (!partner->isStaticOrKinematicObject()) partner->activate(true);
  }
}

// ---- Bodies ----------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody& body) {
  if (body.world_ || !body.attached()) return;
  body.world_ = this;
  // Parents before children, so a parent's pose is written first.
  const int depth = Depth(body.gameObject());
  // The new body goes before the first deeper one: at depth 1 among depths 0, 1, 1, 2 it lands
  // just ahead of the 2.
  auto at = std::find_if(bodies_.begin(), bodies_.end(),
                         [&](const Rigidbody* other) { return Depth(other->gameObject()) > depth; });
  bodies_.insert(at, &body);

  body.compound_ = std::make_unique<btCompoundShape>();
  // No motion state is given, so Bullet moves no transform on its own; poses are carried both ways
  // by SyncBody and WritePose.
  btRigidBody::btRigidBodyConstructionInfo info(body.mass_, nullptr, body.compound_.get());
  body.body_ = std::make_unique<btRigidBody>(info);
  body.body_->setUserPointer(&body);
  body.body_->setUserIndex(kBodyObject);
  const Transform& t = body.transform();
  body.current_ = body.previous_ = Rigidbody::Pose{t.position(), t.rotation()};
  body.colliders_.clear();
  body.triggers_.clear();
  // The first build has no colliders. RebindColliders below then brings in those already in the
  // world, and each solid one rebuilds the body again.
  BuildBody(body);
  // The velocity saved by RemoveBody comes back here, so that a body switched off and on keeps its
  // motion, less what its axis factors rule out.
  body.body_->setLinearVelocity(ToBt(body.pendingVelocity_ * body.LinearFactor()));
  body.body_->setAngularVelocity(ToBt(body.pendingAngularVelocity_ * body.AngularFactor()));
  RebindColliders(body);
}

void PhysicsWorld::ParentChanged(Collider& collider) {
  // A new parent matters when it changes the nearest body. The collider then leaves and joins
  // again, as its kind of Bullet object may change too.
  if (collider.world_ != this || FindBodyFor(collider) == collider.body_) return;
  RemoveCollider(collider);
  AddCollider(collider);
}

void PhysicsWorld::ParentChanged(Rigidbody& body) {
  if (body.world_ != this) return;
  // Parents stay before children in the list.
  std::stable_sort(bodies_.begin(), bodies_.end(), [](const Rigidbody* a, const Rigidbody* b) {
    return Depth(a->gameObject()) < Depth(b->gameObject());
  });
}

// Colliders below the body that belong to it now (or no longer) move over.
void PhysicsWorld::RebindColliders(Rigidbody& body) {
  // Collected before anything moves over, since leaving and joining change the lists of the world
  // and of the bodies.
  std::vector<Collider*> below;
  CollidersBelow(body.gameObject(), below);
  for (Collider* collider : below) {
    if (collider->world_ != this || FindBodyFor(*collider) == collider->body_) continue;
    RemoveCollider(*collider);
    AddCollider(*collider);
  }
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
  if (body.world_ != this) return;
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
  // Read while the Bullet body still exists; AddBody starts from these values.
  body.pendingVelocity_ = ToGlm(body.body_->getLinearVelocity());
  body.pendingAngularVelocity_ = ToGlm(body.body_->getAngularVelocity());
  if (body.body_->getBroadphaseHandle()) world_->removeRigidBody(body.body_.get());

  // A copy, because the body's own lists are emptied before the colliders are taken out.
  std::vector<Collider*> riders = body.colliders_;
  riders.insert(riders.end(), body.triggers_.begin(), body.triggers_.end());
  body.colliders_.clear();
  body.triggers_.clear();
  // Cleared before the colliders are added again: FindBodyFor then no longer offers this body.
  body.world_ = nullptr;
  // They become static (or join a body further up) once this one is gone.
  for (Collider* collider : riders) {
    // With no body set, RemoveCollider does not rebuild the one that is being taken apart.
    collider->body_ = nullptr;
    RemoveCollider(*collider);
  }
  body.body_.reset();
  body.compound_.reset();
  for (Collider* collider : riders) {
    // A collider on its way out or switched off stays out of physics.
    if (collider->IsDestroying() || collider->gameObject().IsDestroying() || !collider->isActiveAndEnabled()) continue;
    AddCollider(*collider);
  }
}

void PhysicsWorld::RebuildBody(Rigidbody& body) {
  if (body.world_ != this) return;
  // A non-convex mesh is a hull on a dynamic body and triangles on a
  // kinematic one: such shapes are made again. The old ones live until the
  // body has let go of them.
  std::vector<std::unique_ptr<btCollisionShape>> old;
  for (Collider* collider : body.colliders_) {
    const auto* mesh = dynamic_cast<const MeshCollider*>(collider);
    if (!mesh || mesh->convex()) continue;
    // Moved aside, not freed: the Bullet body still points at it until BuildBody has set the new
    // shape.
    old.push_back(std::move(collider->shape_));
    collider->shape_ = collider->CreateShape(collider->shapeScale_);
  }
  BuildBody(body);
}

void PhysicsWorld::BuildBody(Rigidbody& body) {
  btRigidBody& rb = *body.body_;
  // The body leaves the world while its shape, mass and flags change, and joins again further down
  // with fresh bounds and pairs. On the first build it is not in the world yet.
  if (rb.getBroadphaseHandle()) world_->removeRigidBody(&rb);

  const Transform& t = body.transform();
  const glm::vec3 objectPosition = t.position();
  const glm::quat objectRotation = t.rotation();
  const btTransform objectPose = MakeBtTransform(objectPosition, objectRotation);
  const btTransform inverseObject = objectPose.inverse();

  // The children's poses against the object, and the centre of mass.
  std::vector<btTransform> poses;
  glm::vec3 weighted(0.0f);
  float totalVolume = 0.0f;
  for (Collider* collider : body.colliders_) {
    const btTransform pose = inverseObject * ColliderPose(*collider, false);
    poses.push_back(pose);
    btVector3 low, high;
    collider->shape_->getAabb(pose, low, high);
    const btVector3 size = high - low;
    // The bounding box stands in for the true volume. The small floor lets a flat shape still
    // carry some weight and keeps the total above zero.
    const float volume = std::max(size.x() * size.y() * size.z(), 1e-6f);
    // Two boxes of 1 and 3 cubic metres centred at x = 0 and x = 4 put the centre of mass at (0·1
    // + 4·3) / 4 = 3.
    weighted += ToGlm((low + high) * 0.5f) * volume;
    totalVolume += volume;
  }
  // A centre set by the game wins over the computed one. With no colliders it is the object's
  // origin.
  glm::vec3 com = body.centerOfMassSet_ ? body.centerOfMass_
                                        : (totalVolume > 0.0f ? weighted / totalVolume : glm::vec3(0.0f));
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.colliders_.size()));
  // Moves the children so that the compound's origin, which is where Bullet puts the body, falls
  // on the centre of mass.
  const btTransform shift(btQuaternion::getIdentity(), ToBt(-com));
  for (std::size_t i = 0; i < body.colliders_.size(); ++i) {
    Collider* collider = body.colliders_[i];
    compound->addChildShape(shift * poses[i], collider->shape_.get());
    // The child number has to equal the place in colliders_, because ColliderOf turns it back into
    // a collider.
    collider->childIndex_ = static_cast<int>(i);
    // Relative to the body, so a body that moves with its children shows no change and a turning
    // part does.
    collider->syncedMatrix_ = glm::inverse(t.localToWorldMatrix()) * collider->transform().localToWorldMatrix();
  }
  // One collider at the centre of mass needs no compound around it.
  body.plainShape_ = body.colliders_.size() == 1 && IsIdentity(compound->getChildTransform(0));
  // Even when the plain shape is used, the compound is kept in compound_: SyncBody switches to it
  // once the collider moves off centre.
  rb.setCollisionShape(body.plainShape_ ? body.colliders_.front()->shape_.get() : compound.get());

  // Read before setMassProps and written back after it, because that call changes Bullet's static
  // flag according to the mass.
  int flags = rb.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  flags &= ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (body.kinematic_) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setMassProps(0.0f, btVector3(0, 0, 0));
    rb.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    btVector3 inertia(0, 0, 0);
    if (body.colliders_.empty()) {
      // An empty compound has no extent to derive inertia from, so a tenth of the mass serves on
      // each axis: 10 kg gives 1. The body can then still be spun.
      const float i = 0.1f * body.mass_;
      inertia.setValue(i, i, i);
    } else {
      compound->calculateLocalInertia(body.mass_, inertia);
    }
    rb.setMassProps(body.mass_, inertia);
    // A body that was kinematic was kept awake; as a dynamic one it may sleep again.
    if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
  }
  if (body.colliders_.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  rb.setCollisionFlags(flags);
  if (!body.colliders_.empty()) {
    rb.setFriction(body.colliders_.front()->material_.dynamicFriction);
    rb.setRestitution(body.colliders_.front()->material_.bounciness);
  }
  // Bullet's own damping is off, because SyncBody applies the drag before the step; both together
  // would slow the body twice.
  rb.setDamping(0.0f, 0.0f);
  rb.setSleepingThresholds(0.2f, 0.2f);
  rb.setLinearFactor(ToBt(body.LinearFactor()));
  rb.setAngularFactor(ToBt(body.AngularFactor()));

  // A dynamic body keeps where physics has it; a kinematic one its transform.
  const Rigidbody::Pose pose = body.kinematic_ ? Rigidbody::Pose{objectPosition, objectRotation} : body.current_;
  const btTransform world = BodyTransform(pose.position, pose.rotation, com);
  // The interpolation pose is set as well, so that Bullet sees no jump. The third call also
  // refreshes the inertia in world space, which depends on the rotation and on the mass set above.
  rb.setWorldTransform(world);
  rb.setInterpolationWorldTransform(world);
  rb.setCenterOfMassTransform(world);
  body.builtCenterOfMass_ = com;
  body.syncedMatrix_ = t.localToWorldMatrix();
  // Makes the next WritePose write for certain instead of trusting the pose it wrote before.
  body.poseWritten_ = false;
  body.syncedLayer_ = body.gameObject().layer();

  world_->addRigidBody(&rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  // Set after the body has joined, because joining can give it the world's gravity. The flag keeps
  // later changes of the world's gravity from reaching a body that should not fall.
  if (body.useGravity_ && !body.kinematic_) {
    rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(world_->getGravity());
  } else {
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(btVector3(0, 0, 0));
  }
  if (!body.kinematic_) rb.activate(true);
  // The old compound is freed here, when the Bullet body no longer points at it.
  body.compound_ = std::move(compound);
}

void PhysicsWorld::TeleportBody(Rigidbody& body, const glm::vec3& position, const glm::quat& rotation) {
  // Outside this world the move of the transform is all there is to do.
  body.transform().SetPositionAndRotation(position, rotation);
  if (body.world_ != this) return;
  // Both poses are the same, so interpolation does not draw the body sliding from the old place to
  // the new. Its velocity is left as it was.
  body.current_ = body.previous_ = Rigidbody::Pose{position, rotation};
  const btTransform world = BodyTransform(position, rotation, body.builtCenterOfMass_);
  body.body_->setWorldTransform(world);
  body.body_->setInterpolationWorldTransform(world);
  world_->updateSingleAabb(body.body_.get());
  body.syncedMatrix_ = body.transform().localToWorldMatrix();
  body.poseWritten_ = false;
  if (!body.kinematic_) body.body_->activate(true);
}

void PhysicsWorld::SyncBody(Rigidbody& body, float step) {
  btRigidBody& rb = *body.body_;
  const Transform& t = body.transform();
  const glm::mat4& matrix = t.localToWorldMatrix();

  // Children that moved against the body (a turning turret) move in its shape.
  if (!body.colliders_.empty()) {
    // Taking the body's own matrix out leaves the child's place against the body.
    const glm::mat4 inverse = glm::inverse(matrix);
    bool changed = false;
    for (Collider* collider : body.colliders_) {
      // One on the body's own object cannot move against it; taking the
      // matrix there and back would only see rounding.
      if (&collider->gameObject() == &body.gameObject()) continue;
      const glm::mat4 relative = inverse * collider->transform().localToWorldMatrix();
      if (SamePlace(relative, collider->syncedMatrix_)) continue;
      collider->syncedMatrix_ = relative;
      const btTransform objectPose = MakeBtTransform(t.position(), t.rotation());
      const btTransform shift(btQuaternion::getIdentity(), ToBt(-body.builtCenterOfMass_));
      // The last argument puts off the compound's bounds, which are recalculated once after the
      // loop, however many children moved.
      body.compound_->updateChildTransform(collider->childIndex_,
                                           shift * objectPose.inverse() * ColliderPose(*collider, false), false);
      changed = true;
    }
    if (changed) {
      body.compound_->recalculateLocalAabb();
      // The plain shape has no child transform to move, so the body changes over to its compound.
      if (body.plainShape_) UseCompoundShape(body);
      world_->updateSingleAabb(&rb);
    }
  }

  if (body.kinematic_) {
    // Impulses do not move a kinematic body; they are dropped so that they cannot burst out if it
    // turns dynamic later.
    body.heldImpulse_ = body.heldAngularImpulse_ = glm::vec3(0.0f);
    // A platform that has stopped must lose the velocity of its last move, or it would go on
    // pushing what touches it.
    if (matrix == body.syncedMatrix_) {
      rb.setLinearVelocity(btVector3(0, 0, 0));
      rb.setAngularVelocity(btVector3(0, 0, 0));
      body.stepVelocity_ = glm::vec3(0.0f);
      body.stepAngularVelocity_ = glm::vec3(0.0f);
      return;
    }
    body.syncedMatrix_ = matrix;
    const btTransform before = rb.getWorldTransform();
    const btTransform after = BodyTransform(t.position(), t.rotation(), body.builtCenterOfMass_);
    btVector3 linear, angular;
    // The velocity comes from the move itself: 0.1 m within a step of 0.02 s is 5 m/s. Contacts
    // are solved with it, so the body carries and pushes others instead of jumping into them.
    btTransformUtil::calculateVelocity(before, after, step, linear, angular);
    // Bullet derives a kinematic body's velocity again during the step, from this pose to the
    // world pose. The old pose here makes it find the same value.
    rb.setInterpolationWorldTransform(before);
    rb.setWorldTransform(after);
    rb.setLinearVelocity(linear);
    rb.setAngularVelocity(angular);
    world_->updateSingleAabb(&rb);
    body.previous_ = body.current_;
    body.current_ = Rigidbody::Pose{t.position(), t.rotation()};
    body.stepVelocity_ = ToGlm(linear);
    body.stepAngularVelocity_ = ToGlm(angular);
    return;
  }

  if (matrix != body.syncedMatrix_) {
    // Game code moved the object: the body goes there.
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    // Setting both poses keeps interpolation from sweeping across the jump.
    body.current_ = body.previous_ = Rigidbody::Pose{position, rotation};
    const btTransform world = BodyTransform(position, rotation, body.builtCenterOfMass_);
    rb.setWorldTransform(world);
    rb.setInterpolationWorldTransform(world);
    world_->updateSingleAabb(&rb);
    body.syncedMatrix_ = matrix;
    body.poseWritten_ = false;
    rb.activate(true);
  }
  // Done before the drag and before the velocities are recorded, so both take the held impulses
  // into account.
  body.ApplyHeldImpulses();
  if (rb.isActive()) {
    // Dividing keeps the factor positive for any drag: drag 100 at 0.02 s gives 1/3, where 1 -
    // 100·0.02 would be -1 and turn the motion round.
    const float linearScale = 1.0f / (1.0f + body.drag_ * step);
    const float angularScale = 1.0f / (1.0f + body.angularDrag_ * step);
    rb.setLinearVelocity(rb.getLinearVelocity() * linearScale);
    rb.setAngularVelocity(rb.getAngularVelocity() * angularScale);
  }
  // Kept for SurfaceVelocity: after the step the solver has already taken the approach speed out
  // of Bullet's own values.
  body.stepVelocity_ = ToGlm(rb.getLinearVelocity());
  body.stepAngularVelocity_ = ToGlm(rb.getAngularVelocity());
}

// The one collider moved off the centre of mass: the body collides its
// compound from now on, around the same centre of mass. Bullet made its
// pairs' contact algorithms for the plain shape, so they are made again.
void PhysicsWorld::UseCompoundShape(Rigidbody& body) {
  btRigidBody& rb = *body.body_;
  body.plainShape_ = false;
  rb.setCollisionShape(body.compound_.get());
  if (btBroadphaseProxy* proxy = rb.getBroadphaseHandle()) {
    world_->getPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
  }
}

void PhysicsWorld::WriteBodyPoses(float alpha) {
  for (Rigidbody* body : bodies_) {
    // A kinematic body follows its transform, so there is nothing to write back.
    if (body->kinematic_) continue;
    const Rigidbody::Pose& from = body->previous_;
    const Rigidbody::Pose& to = body->current_;
    const bool between = body->interpolation_ == RigidbodyInterpolation::Interpolate && alpha < 1.0f;
    if (between) {
      // At alpha 0.25 a body going from x = 2 to x = 4 is shown at 2.5. Parents come earlier in
      // the list, so moving one does not drag along a child already placed.
      WritePose(*body, glm::mix(from.position, to.position, alpha), glm::slerp(from.rotation, to.rotation, alpha));
    } else {
      WritePose(*body, to.position, to.rotation);
    }
  }
}

// The same pose written again onto an object nothing else has moved gives
// the same transform: it is skipped.
void PhysicsWorld::WritePose(Rigidbody& body, const glm::vec3& position, const glm::quat& rotation) {
  Transform& t = body.transform();
  // The matrix is compared as well, because the game may have moved the object since the same pose
  // was last written.
  const bool same = body.poseWritten_ && body.writtenPose_.position == position &&
                    body.writtenPose_.rotation == rotation && t.localToWorldMatrix() == body.syncedMatrix_;
  if (same) return;
  t.SetPositionAndRotation(position, rotation);
  // Marks the move as physics' own. Without it the next SyncBody would take an interpolated pose
  // for a move by the game and set the body back to it.
  body.syncedMatrix_ = t.localToWorldMatrix();
  body.writtenPose_ = Rigidbody::Pose{position, rotation};
  body.poseWritten_ = true;
}

// ---- Stepping --------------------------------------------------------------

void PhysicsWorld::FrameStart() {
  const float step = Time::fixedDeltaTime();
  const double ahead = Time::time() - Time::fixedTime();
  // How far the frame is past the last fixed step, as a share of a step: 0.005 s at a step of 0.02
  // s gives 0.25. It is held within 0 and 1, so the pose stays between the two known ones.
  const float alpha = static_cast<float>(std::clamp(ahead / step, 0.0, 1.0));
  bool any = false;
  for (const Rigidbody* body : bodies_) any = any || body->interpolation_ == RigidbodyInterpolation::Interpolate;
  if (!any) return;
  for (Rigidbody* body : bodies_) {
    if (body->kinematic_ || body->interpolation_ != RigidbodyInterpolation::Interpolate) continue;
    if (body->transform().localToWorldMatrix() != body->syncedMatrix_) continue;  // moved by the game: keep it
    WritePose(*body, glm::mix(body->previous_.position, body->current_.position, alpha),
              glm::slerp(body->previous_.rotation, body->current_.rotation, alpha));
  }
}

void PhysicsWorld::FixedStep() { Simulate(Time::fixedDeltaTime()); }

void PhysicsWorld::SyncTransforms() {
  // A copy, since a changed scale rebuilds the collider and alters the list being walked.
  const std::vector<Collider*> own = colliders_;
  for (Collider* collider : own) {
    if (collider->world_ == this && collider->object_) SyncCollider(*collider);
  }
  for (Rigidbody* body : bodies_) {
    // Dynamic bodies are passed over; SyncBody takes up their moves at the next step.
    if (!body->kinematic_) continue;
    const Transform& t = body->transform();
    if (t.localToWorldMatrix() == body->syncedMatrix_) continue;
    body->syncedMatrix_ = t.localToWorldMatrix();
    const btTransform world = BodyTransform(t.position(), t.rotation(), body->builtCenterOfMass_);
    body->body_->setWorldTransform(world);
    world_->updateSingleAabb(body->body_.get());
    body->current_ = Rigidbody::Pose{t.position(), t.rotation()};
  }
}

void PhysicsWorld::Simulate(float seconds) {
  if (seconds <= 0.0f) return;
  // Syncing may rebuild a collider, which changes the list: it walks a copy.
  std::vector<Collider*> own;
  // Borrows the storage of the last step, which spares an allocation. The vector is emptied and
  // handed back after the loop.
  own.swap(syncing_);
  own.assign(colliders_.begin(), colliders_.end());
  for (Collider* collider : own) {
    if (collider->world_ == this && collider->object_) SyncCollider(*collider);
  }
  own.clear();
  syncing_.swap(own);
  for (Rigidbody* body : bodies_) SyncBody(*body, seconds);
  // Comes after the poses, so that refreshed objects find their new pairs at the places they have
  // now.
  SyncLayers();

  // With no substeps allowed, Bullet makes exactly one step of the given length and does not save
  // up time for later.
  world_->stepSimulation(seconds, 0, seconds);
  // The number also stamps the contacts, which is how DispatchContacts tells old ones from new.
  ++stepCount_;
  lastStepLength_ = seconds;

  for (Rigidbody* body : bodies_) {
    if (body->kinematic_) continue;
    btRigidBody& rb = *body->body_;
    // Zero or less means no limit. The whole vector is scaled, so the axis stays: a spin of 14
    // under a limit of 7 is halved.
    if (body->maxAngularVelocity_ > 0.0f) {
      const btScalar spin = rb.getAngularVelocity().length();
      if (spin > body->maxAngularVelocity_) rb.setAngularVelocity(rb.getAngularVelocity() * (body->maxAngularVelocity_ / spin));
    }
    body->previous_ = body->current_;
    // Undoes the shift of BodyTransform: from the centre of mass back to the object's origin.
    const btTransform object =
        rb.getWorldTransform() * btTransform(btQuaternion::getIdentity(), ToBt(-body->builtCenterOfMass_));
    // Normalised, so that rounding does not build up in the rotation from step to step.
    body->current_ = Rigidbody::Pose{ToGlm(object.getOrigin()), glm::normalize(ToGlm(object.getRotation()))};
  }
  float alpha = 1.0f;
  // Called outside a fixed step there is no time to interpolate towards, and alpha 1 writes the
  // final pose.
  if (Time::inFixedStep()) {
    alpha = static_cast<float>(std::clamp((Time::time() - Time::fixedTime()) / seconds, 0.0, 1.0));
  }
  WriteBodyPoses(alpha);
  // Comes last, so that callbacks find the objects where this step left them.
  DispatchContacts();
}

// ---- Contacts --------------------------------------------------------------

void PhysicsWorld::DispatchContacts() {
  // The containers are the world's, emptied and kept for the next step; a
  // callback that steps physics again gets fresh ones.
  std::unordered_map<PairKey, std::size_t, PairHash> eventOf;
  std::vector<ContactEvent> events;
  eventOf.swap(eventOf_);
  events.swap(events_);
  eventOf.clear();
  events.clear();
  const std::uint64_t step = stepCount_;

  const int manifolds = dispatcher_->getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
    const btCollisionObject* o0 = manifold->getBody0();
    const btCollisionObject* o1 = manifold->getBody1();
    // The points of a manifold mostly belong to one pair of colliders: the
    // pair is looked up once for a run of its points.
    const Collider* lastA = nullptr;
    const Collider* lastB = nullptr;
    bool known = false;
    PairKey key{0, 0};
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      Collider* a = ColliderOf(o0, point.m_index0);
      Collider* b = ColliderOf(o1, point.m_index1);
      // A contact can lack a collider on one side, as with an object that is not ours; there is
      // nobody to tell then.
      if (!a || !b || a == b) continue;
      if (a != lastA || b != lastB) {
        lastA = a;
        lastB = b;
        const bool aFirst = a->InstanceId() < b->InstanceId();
        // The smaller id goes first, so ids 7 and 3 give the key {3, 7} whichever way round Bullet
        // has the two objects.
        key = PairKey{aFirst ? a->InstanceId() : b->InstanceId(), aFirst ? b->InstanceId() : a->InstanceId()};
        const auto found = touching_.find(key);
        // Known means entered in an earlier step. A pair entered in this very step is not known
        // yet, so its further points can still improve the event below.
        known = found != touching_.end() && found->second.entered < step;
        if (known) found->second.seen = step;
      }
      if (known) continue;
      const float distance = point.getDistance();
      // Bullet makes points slightly before surfaces meet. Those further apart than the limit do
      // not start a contact; a negative distance means overlap.
      if (distance > kEnterDistance) continue;
      // The pair filter went by the body's layer. Here the layers of the two colliders themselves
      // decide, which can differ in a body of several parts.
      if (!Physics::LayersCollide(a->layer(), b->layer())) continue;
      // Leaves an existing entry alone, as for the second point of the same new pair.
      touching_.try_emplace(key, Touch{step, step});
      auto found = eventOf.find(key);
      if (found == eventOf.end()) {
        eventOf.emplace(key, events.size());
        events.push_back(
            ContactEvent{a, b, ToGlm(point.getPositionWorldOnB()), ToGlm(point.m_normalWorldOnB), distance});
      } else if (distance < events[found->second].distance && events[found->second].a == a) {
        events[found->second].point = ToGlm(point.getPositionWorldOnB());
        events[found->second].normalOnB = ToGlm(point.m_normalWorldOnB);
        events[found->second].distance = distance;
      }
    }
  }
  // Pairs no point of this step holds have parted.
  std::erase_if(touching_, [step](const auto& entry) { return entry.second.seen != step; });
  eventOf_.swap(eventOf);

  for (const ContactEvent& e : events) {
    // A callback before may have taken either collider out of physics.
    if (e.a->world_ != this || e.b->world_ != this) continue;
    // One trigger is enough to make it a trigger contact, and both sides are told.
    if (e.a->isTrigger_ || e.b->isTrigger_) {
      Collider* a = e.a;
      Collider* b = e.b;
      for (GameObject* object : Receivers(*a)) {
        // Checked again for each object, since the callback just before may have taken the other
        // collider out.
        if (b->world_ == this) SendToBehaviours(*object, [&](Behaviour& behaviour) { behaviour.OnTriggerEnter(*b); });
      }
      for (GameObject* object : Receivers(*b)) {
        if (a->world_ == this) SendToBehaviours(*object, [&](Behaviour& behaviour) { behaviour.OnTriggerEnter(*a); });
      }
      continue;
    }
    // If A runs at 10 m/s into a resting B, A is told -10 and B +10 along that line: the other's
    // speed as seen from oneself.
    const glm::vec3 va = SurfaceVelocity(*e.a, e.point);
    const glm::vec3 vb = SurfaceVelocity(*e.b, e.point);
    Collision forA;
    forA.point = e.point;
    // Bullet's normal points from B towards A, so A gets it as it is and B gets it reversed: each
    // side's normal points at itself.
    forA.normal = e.normalOnB;
    forA.relativeVelocity = vb - va;
    forA.thisCollider = e.a;
    forA.collider = e.b;
    forA.gameObject = &e.b->gameObject();
    forA.rigidbody = e.b->attachedRigidbody();
    Collision forB;
    forB.point = e.point;
    forB.normal = -e.normalOnB;
    forB.relativeVelocity = va - vb;
    forB.thisCollider = e.b;
    forB.collider = e.a;
    forB.gameObject = &e.a->gameObject();
    forB.rigidbody = e.a->attachedRigidbody();
    for (GameObject* object : Receivers(*e.a)) {
      SendToBehaviours(*object, [&](Behaviour& behaviour) { behaviour.OnCollisionEnter(forA); });
    }
    for (GameObject* object : Receivers(*e.b)) {
      SendToBehaviours(*object, [&](Behaviour& behaviour) { behaviour.OnCollisionEnter(forB); });
    }
  }
  events.clear();
  // The emptied list goes back for the next step together with the memory it has grown.
  events_.swap(events);
}

void PhysicsWorld::RefilterPairs() {
  // Pairs are found again from the table: every object leaves and rejoins.
  std::vector<btCollisionObject*> objects;
  // Copied first, because leaving and joining reorder Bullet's own array.
  for (int i = 0; i < world_->getNumCollisionObjects(); ++i) objects.push_back(world_->getCollisionObjectArray()[i]);
  for (btCollisionObject* object : objects) {
    if (auto* rb = btRigidBody::upcast(object)) {
      world_->removeRigidBody(rb);
      world_->addRigidBody(rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    } else {
      world_->removeCollisionObject(object);
      world_->addCollisionObject(object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
  }
  for (Rigidbody* body : bodies_) {
    // Joining again can give a body the world's gravity; those that should not fall are set back
    // to none.
    if (!body->useGravity_ || body->kinematic_) body->body_->setGravity(btVector3(0, 0, 0));
  }
}

// ---- Queries ---------------------------------------------------------------

namespace {

bool NeedsObject(const btBroadphaseProxy* proxy, std::uint32_t mask) {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  // An object with one collider can be judged by its layer at once. A body is let through whatever
  // its layer, and its parts are judged one by one when a hit comes in.
  if (object->getUserIndex() == kColliderObject) {
    return (mask & LayerBit(static_cast<const Collider*>(object->getUserPointer())->layer())) != 0;
  }
  return object->getUserIndex() == kBodyObject;
}

// Works in two ways: with all set it gathers the hits as they come, unsorted; otherwise it keeps
// the nearest and shortens the ray as it goes.
struct RayCallback final : btCollisionWorld::RayResultCallback {
  RayCallback(const glm::vec3& origin, const glm::vec3& start, const glm::vec3& end, std::uint32_t mask, bool all)
      : origin(origin), from(ToBt(start)), to(ToBt(end)), mask(mask), all(all) {
    m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!NeedsObject(proxy, mask)) return false;
    // Boxes of their own (most of a city) are tested here, exactly and
    // faster than Bullet's general convex cast.
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object->getUserIndex() == kColliderObject &&
        object->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      // Bullet's method is const, but a hit has to be stored. Answering false afterwards keeps
      // Bullet from testing the same box again.
      const_cast<RayCallback*>(this)->HitBox(*object);
      return false;
    }
    return true;
  }

  void HitBox(const btCollisionObject& object) {
    const auto* box = static_cast<const btBoxShape*>(object.getCollisionShape());
    const btVector3 half = box->getHalfExtentsWithMargin();
    const btTransform& pose = object.getWorldTransform();
    // In the box's own frame its faces lie along the axes, at plus and minus half the size. For a
    // rotation the transpose is the inverse.
    const btVector3 o = pose.invXform(from);
    const btVector3 d = pose.getBasis().transpose() * (to - from);
    // The ray is in the box while it is between both faces on all three axes: from the latest
    // entry to the earliest exit. With half size 1 and a ray from x = -5 to 5, it enters at (-1 +
    // 5) / 10 = 0.4 and leaves at 0.6.
    float enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    int axis = -1;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
      if (std::abs(o[i]) > half[i]) inside = false;
      // Parallel to these faces the ray stays on one side: outside them it misses the box, between
      // them this axis sets no limit.
      if (std::abs(d[i]) < 1e-12f) {
        if (std::abs(o[i]) > half[i]) return;
        continue;
      }
      float t1 = (-half[i] - o[i]) / d[i];
      float t2 = (half[i] - o[i]) / d[i];
      if (t1 > t2) std::swap(t1, t2);
      if (t1 > enter) {
        enter = t1;
        axis = i;
      }
      leave = std::min(leave, t2);
    }
    // Host rule: a box that holds the origin is not hit.
    if (inside || axis < 0 || enter > leave || enter < 0.0f || enter > 1.0f) return;
    // At equal distance the box found first is kept.
    if (!all && enter >= m_closestHitFraction) return;
    btVector3 normal(0, 0, 0);
    // The face that was entered last is the one hit, and its normal points against the ray.
    normal[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    normal = pose.getBasis() * normal;
    auto* collider = static_cast<Collider*>(object.getUserPointer());
    if (all) {
      hits.push_back({collider, enter, ToGlm(normal)});
      return;
    }
    // Bullet reads this fraction and skips what begins beyond it.
    m_closestHitFraction = enter;
    m_collisionObject = &object;
    best = collider;
    bestNormal = ToGlm(normal);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // For a compound, Bullet puts the child's number in the triangle index; a single convex shape
    // has no such info.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = PhysicsWorld::ColliderOf(result.m_collisionObject, child);
    // Returning the fraction unchanged leaves the ray at its length, so the rejected collider does
    // not hide what is behind it.
    if (!collider || !(mask & LayerBit(collider->layer()))) return m_closestHitFraction;
    if (collider->ContainsPoint(origin)) return m_closestHitFraction;
    btVector3 normal = result.m_hitNormalLocal;
    if (!normalInWorldSpace) normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
    if (all) {
      hits.push_back({collider, result.m_hitFraction, ToGlm(normal.normalized())});
      // The ray is not shortened here, as hits further on are wanted too.
      return m_closestHitFraction;
    }
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    best = collider;
    bestNormal = ToGlm(normal.normalized());
    return result.m_hitFraction;
  }

  struct Found {
    Collider* collider;
    float fraction;
    glm::vec3 normal;
  };
  glm::vec3 origin;
  btVector3 from;
  btVector3 to;
  std::uint32_t mask;
  bool all;
  Collider* best = nullptr;
  glm::vec3 bestNormal{0.0f};
  std::vector<Found> hits;
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
  OverlapCallback(const btCollisionObject* query, std::uint32_t mask) : query(query), mask(mask) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return NeedsObject(proxy, mask); }

  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* wrap0, int, int index0,
                           const btCollisionObjectWrapper* wrap1, int, int index1) override {
    // Bullet may hand over the two objects in either order, and the child index has to be taken
    // from the same side as the object.
    const bool queryFirst = wrap0->getCollisionObject() == query;
    const btCollisionObject* other = queryFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
    Collider* collider = PhysicsWorld::ColliderOf(other, queryFirst ? index1 : index0);
    // One collider can touch at several points, but is listed once.
    if (collider && (mask & LayerBit(collider->layer())) &&
        std::find(found.begin(), found.end(), collider) == found.end()) {
      found.push_back(collider);
    }
    return 0;
  }

  const btCollisionObject* query;
  std::uint32_t mask;
  std::vector<Collider*> found;
};

}  // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           std::uint32_t layerMask, RaycastHit& hit) {
  ++queryCount_;
  const float length = glm::length(direction);
  // Written as a negation so that NaN is turned away as well as zero.
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return false;
  const float reach = std::min(maxDistance, kLongestRay);
  const glm::vec3 unit = direction / length;
  // The ray goes out in growing pieces and stops at the first piece with a
  // hit: the broadphase walks only what lies near the nearest hit. Something
  // that holds a piece's start was entered in an earlier piece (and hit there)
  // or holds the origin, so skipping it there is right.
  float start = 0.0f;
  // Pieces of 16, 32 and 64 end at 16, 48 and 112; with a reach of 100 the last is cut to end
  // there.
  float piece = 16.0f;
  while (start < reach) {
    const float end = std::min(start + piece, reach);
    const glm::vec3 from = origin + unit * start;
    const glm::vec3 to = origin + unit * end;
    // The true origin goes in beside the ends of the piece, because the rule about colliders
    // holding the origin is about the whole ray.
    RayCallback callback(origin, from, to, layerMask, false);
    world_->rayTest(ToBt(from), ToBt(to), callback);
    if (callback.best) {
      hit.collider = callback.best;
      // The fraction belongs to the piece: 0.25 in the piece from 16 to 48 is 16 + 0.25·32 = 24.
      hit.distance = start + callback.m_closestHitFraction * (end - start);
      hit.point = origin + unit * hit.distance;
      hit.normal = callback.bestNormal;
      return true;
    }
    start = end;
    piece *= 2.0f;
  }
  return false;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, std::uint32_t layerMask) {
  ++queryCount_;
  std::vector<RaycastHit> hits;
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return hits;
  const float reach = std::min(maxDistance, kLongestRay);
  const glm::vec3 unit = direction / length;
  RayCallback callback(origin, origin, origin + unit * reach, layerMask, true);
  world_->rayTest(ToBt(origin), ToBt(origin + unit * reach), callback);
  // Bullet reports in the order of its tree, so the hits are sorted; the first one seen of a
  // collider is then its nearest.
  std::sort(callback.hits.begin(), callback.hits.end(),
            [](const RayCallback::Found& x, const RayCallback::Found& y) { return x.fraction < y.fraction; });
  for (const RayCallback::Found& found : callback.hits) {
    // One hit per collider: the nearest.
    bool seen = false;
    for (const RaycastHit& h : hits) seen = seen || h.collider == found.collider;
    if (seen) continue;
    RaycastHit hit;
    hit.collider = found.collider;
    hit.distance = found.fraction * reach;
    hit.point = origin + unit * hit.distance;
    hit.normal = found.normal;
    hits.push_back(hit);
  }
  return hits;
}

namespace {

// Walks the broadphase along one piece of a ray, and tests each object it
// meets against the whole ray, just as a walk of the whole ray would: the
// hits are the whole ray's, to the last bit.
struct PieceOfRay final : btBroadphaseRayCallback {
  PieceOfRay(const btVector3& pieceFrom, const btVector3& pieceTo, const btVector3& rayFrom, const btVector3& rayTo,
             RayCallback& result)
      : result(result) {
    rayFromTrans.setIdentity();
    rayFromTrans.setOrigin(rayFrom);
    rayToTrans.setIdentity();
    rayToTrans.setOrigin(rayTo);
    const btVector3 direction = (pieceTo - pieceFrom).normalized();
    for (int i = 0; i < 3; ++i) {
      // A zero component has no inverse. A very large number takes its place, so that the axis
      // does not limit the walk.
      m_rayDirectionInverse[i] = direction[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[i];
      // The signs tell the bounds test which corner of a box the ray meets first.
      m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
    // The length of the piece, where the walk through the tree ends.
    m_lambda_max = direction.dot(pieceTo - pieceFrom);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    // Boxes are dealt with inside this call, which then answers false; other shapes go on to
    // Bullet's test.
    if (result.needsCollision(object->getBroadphaseHandle())) {
      btCollisionWorld::rayTestSingle(rayFromTrans, rayToTrans, object, object->getCollisionShape(),
                                      object->getWorldTransform(), result);
    }
    return true;
  }

  RayCallback& result;
  btTransform rayFromTrans;
  btTransform rayToTrans;
};

bool IsOrIsUnder(const GameObject& object, const GameObject& top) { return &object == &top || object.IsChildOf(top); }

}  // namespace

bool PhysicsWorld::RaycastSkipping(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                   std::uint32_t layerMask, const GameObject& skipped, RaycastHit& hit) {
  ++queryCount_;
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return false;
  const float reach = std::min(maxDistance, kLongestRay);
  const glm::vec3 unit = direction / length;
  const btVector3 rayFrom = ToBt(origin);
  const btVector3 rayTo = ToBt(origin + unit * reach);
  // Every hit is the whole ray's (as RaycastAll has them), but the
  // broadphase is walked in growing pieces: once the nearest hit not
  // skipped lies within the pieces walked, nothing further on can be nearer.
  RayCallback callback(origin, origin, origin + unit * reach, layerMask, true);
  // Marks how many hits have been judged, so that each piece looks at its new ones alone.
  std::size_t looked = 0;
  std::size_t best = 0;
  bool found = false;
  float start = 0.0f;
  float piece = 16.0f;
  while (start < reach) {
    const float end = std::min(start + piece, reach);
    const btVector3 pieceFrom = ToBt(origin + unit * start);
    const btVector3 pieceTo = ToBt(origin + unit * end);
    PieceOfRay walk(pieceFrom, pieceTo, rayFrom, rayTo, callback);
    broadphase_->rayTest(pieceFrom, pieceTo, walk);
    for (; looked < callback.hits.size(); ++looked) {
      if (IsOrIsUnder(callback.hits[looked].collider->gameObject(), skipped)) continue;
      if (!found || callback.hits[looked].fraction < callback.hits[best].fraction) best = looked;
      found = true;
    }
    // A hit may lie beyond the piece that found it. One at 30 m, found in the piece up to 16, has
    // to wait: something nearer may come in the next, up to 48, after which the search ends.
    if (found && callback.hits[best].fraction * reach <= end) break;
    start = end;
    piece *= 2.0f;
  }
  if (!found) return false;
  const RayCallback::Found& nearest = callback.hits[best];
  hit.collider = nearest.collider;
  hit.distance = nearest.fraction * reach;
  hit.point = origin + unit * hit.distance;
  hit.normal = nearest.normal;
  return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask) {
  ++queryCount_;
  // A tiny sphere stands in for a radius of zero or less, so that Bullet gets a valid shape and
  // the query acts like a point.
  btSphereShape sphere(std::max(radius, 0.0001f));
  btCollisionObject query;
  // Sphere and query live on the stack and do not join the world; contactTest uses them for this
  // one call.
  query.setCollisionShape(&sphere);
  query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  OverlapCallback callback(&query, layerMask);
  world_->contactTest(&query, callback);
  return callback.found;
}

}  // namespace gorvak
