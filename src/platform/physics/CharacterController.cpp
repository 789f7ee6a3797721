/*
 * Moves an upright capsule by sweeping it through the Bullet world instead of simulating it. Move
 * frees the capsule from overlaps, tries the offset as an upward, a sideways and a downward pass,
 * then writes the result to the transform and the Bullet object and pushes the bodies it met. Each
 * try collects its flags and hits in an Attempt, so a step can be discarded before the
 * controller's own state changes. The Below flag of one Move decides whether the next may climb a
 * step.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <string>
#include <utility>

#include "platform/core/FieldRules.h"
#include "platform/core/FieldTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/ConvexSweep.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace gorvak {

using namespace physics_detail;

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr int kSidePass = 0;
constexpr int kDownPass = 1;

// Only the object is known at the broadphase stage, hence no child index; the callbacks check the
// layer again for the part actually hit.
int LayerOfObject(const btCollisionObject* object) {
  if (const Collider* c = PhysicsWorld::ColliderOf(object, -1)) return c->layer();
  return 0;
}

// Whether the capsule may bump into an object at all: not itself, not a
// trigger, and a layer its own collides with.
bool Blocks(const btCollisionObject* object, const btCollisionObject* self, int layer) {
  if (!object || object == self || object->getUserIndex() == 0) return false;
  if (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
  return Physics::LayersCollide(layer, LayerOfObject(object));
}

// Keeps the closest hit that really blocks. Returning the unchanged closest fraction ignores a hit
// and lets the search go on as far as before. The two ends must differ, since the direction is
// normalized; Cast turns away shorter moves.
struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btVector3& from, const btVector3& to, const btCollisionObject* self, int layer)
      : ClosestConvexResultCallback(from, to), self(self), layer(layer), direction((to - from).normalized()) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Blocks(static_cast<const btCollisionObject*>(proxy->m_clientObject), self, layer);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    btVector3 normal = result.m_hitNormalLocal;
    // Some hits come with the normal in the object's own space; it has to be in world space to
    // compare with the direction.
    if (!normalInWorldSpace) normal = result.m_hitCollisionObject->getWorldTransform().getBasis() * normal;
    // Surfaces it moves away from or along do not stop it.
    if (normal.dot(direction) > -1e-4f) return m_closestHitFraction;
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = PhysicsWorld::ColliderOf(result.m_hitCollisionObject, child);
    if (!c || c->isTrigger() || !Physics::LayersCollide(layer, c->layer())) return m_closestHitFraction;
    // Set only once the filters are passed, so the collider belongs to the same hit that the base
    // class records next.
    collider = c;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
  }

  const btCollisionObject* self;
  int layer;
  btVector3 direction;
  Collider* collider = nullptr;
};

// Finds the deepest overlap and the direction that leads out of it. Contacts that are merely near
// have a negative depth and never replace the starting 0.
struct PenetrationCallback final : btCollisionWorld::ContactResultCallback {
  PenetrationCallback(const btCollisionObject* self, int layer) : self(self), layer(layer) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Blocks(static_cast<const btCollisionObject*>(proxy->m_clientObject), self, layer);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                           const btCollisionObjectWrapper* wrap1, int, int index1) override {
    // Bullet may report the pair in either order. Its normal points from the second object to the
    // first, so it is turned round when the capsule is second.
    const bool selfFirst = wrap0->getCollisionObject() == self;
    const btCollisionObject* other = selfFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
    const Collider* c = PhysicsWorld::ColliderOf(other, selfFirst ? index1 : index0);
    if (!c || c->isTrigger() || !Physics::LayersCollide(layer, c->layer())) return 0;
    const float depth = -point.getDistance();
    if (depth > deepest) {
      deepest = depth;
      push = ToGlm(selfFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
    }
    return 0;
  }

  const btCollisionObject* self;
  int layer;
  float deepest = 0.0f;
  glm::vec3 push{0.0f};
};

}  // namespace

// Copies the settings but not the flags, velocity or hits: a copy starts ungrounded and holds no
// colliders from the other's last Move.
CharacterController::CharacterController(const CharacterController& other)
    : Collider(other),
      radius_(other.radius_),
      height_(other.height_),
      slopeLimit_(other.slopeLimit_),
      stepOffset_(other.stepOffset_),
      skinWidth_(other.skinWidth_),
      pushForce_(other.pushForce_) {}

CharacterController::~CharacterController() = default;

void CharacterController::SetRadius(float radius) {
  radius = std::abs(radius);
  if (radius == radius_) return;
  radius_ = radius;
  Rebuild();
}

void CharacterController::SetHeight(float height) {
  height = std::abs(height);
  if (height == height_) return;
  height_ = height;
  Rebuild();
}

std::unique_ptr<btCollisionShape> CharacterController::CreateShape(const glm::vec3& scale) {
  const float radius = std::max(radius_ * std::max(scale.x, scale.z), 0.001f);
  const float cylinder = std::max(height_ * scale.y - 2.0f * radius, 0.0f);
  // Cast treats the shape as a btConvexShape without checking, so whatever is made here must be
  // convex.
  return std::make_unique<btCapsuleShape>(radius, cylinder);
}

glm::vec3 CharacterController::CapsuleCenter() const { return transform().TransformPoint(center()); }

bool CharacterController::Walkable(const glm::vec3& normal) const {
  // At a limit of 45 degrees the bound is about 0.707: a 40 degree slope (0.766) passes, a 50
  // degree one (0.643) does not. The small allowance keeps a slope right at the limit walkable.
  return normal.y >= std::cos(glm::radians(slopeLimit_)) - 1e-4f;
}

CharacterController::Sweep CharacterController::Cast(const glm::vec3& from, const glm::vec3& delta) const {
  Sweep sweep;
  const float length = glm::length(delta);
  // The default Sweep means a clear way: no hit, fraction 1.
  if (length < 1e-6f || !object_) return sweep;
  const btVector3 start = ToBt(from), end = ToBt(from + delta);
  SweepCallback callback(start, end, object_.get(), layer());
  const btTransform a(btQuaternion::getIdentity(), start), b(btQuaternion::getIdentity(), end);
  ConvexSweep(world_->bullet(), *static_cast<const btConvexShape*>(shape_.get()), a, b, callback);
  if (!callback.hasHit() || !callback.collider) return sweep;
  sweep.hit = true;
  sweep.fraction = callback.m_closestHitFraction;
  sweep.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
  sweep.point = ToGlm(callback.m_hitPointWorld);
  sweep.collider = callback.collider;
  return sweep;
}

glm::vec3 CharacterController::Depenetrate(glm::vec3 center) const {
  if (!object_) return center;
  // Leaving one collider can press the capsule into another, so it tests again, up to four times.
  // An overlap of 0.05 with a skin of 0.01 moves it by 0.055.
  for (int i = 0; i < 4; ++i) {
    // contactTest reads the object's own transform, so the object is moved to each trial centre;
    // Move sets the final place afterwards.
    object_->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    PenetrationCallback callback(object_.get(), layer());
    world_->bullet().contactTest(object_.get(), callback);
    if (callback.deepest <= 1e-4f) break;
    center += callback.push * (callback.deepest + skinWidth_ * 0.5f);
  }
  return center;
}

glm::vec3 CharacterController::MoveAndSlide(glm::vec3 center, glm::vec3 delta, int pass, Attempt& attempt) const {
  const glm::vec3 original = delta;
  // Each round goes up to the next obstacle and turns the rest of the move along it; four rounds
  // bound the work in tight corners.
  for (int i = 0; i < 4; ++i) {
    const float length = glm::length(delta);
    if (length < 1e-6f) break;
    const Sweep sweep = Cast(center, delta);
    if (!sweep.hit) {
      center += delta;
      break;
    }
    const float travel = sweep.fraction * length;
    const glm::vec3 direction = delta / length;
    // Stops a skin width short of the contact: length 1, fraction 0.5 and skin 0.01 advance 0.49.
    // The floor at 0 prevents backing off when already closer.
    center += direction * std::max(travel - skinWidth_, 0.0f);
    attempt.hits.push_back(ControllerColliderHit{sweep.collider, sweep.point, sweep.normal, direction, length});

    glm::vec3 normal = sweep.normal;
    if (pass == kSidePass) {
      if (normal.y < -0.3f) attempt.flags |= CollisionFlags::Above;
      else attempt.flags |= CollisionFlags::Sides;
      // Too steep (or a ceiling): a wall, not a way up.
      if (!Walkable(normal) || normal.y < 0.0f) {
        // With a level normal the slide stays level, so a steep slope cannot lift the capsule. A
        // normal pointing straight down has no level part and is kept.
        const glm::vec3 flat(normal.x, 0.0f, normal.z);
        if (glm::length(flat) > 1e-4f) normal = glm::normalize(flat);
      }
    } else {
      if (normal.y > 0.01f) {
        attempt.flags |= CollisionFlags::Below;
        // Steep ground still counts as Below, so isGrounded is true on it; this flag is what lets
        // Try's caller tell the difference. The last ground hit decides.
        attempt.onSteepGround = !Walkable(normal);
        // Ending here keeps the rest of the downward move from sliding the capsule down a walkable
        // slope.
        if (!attempt.onSteepGround) break;  // standing on it
      } else {
        attempt.flags |= CollisionFlags::Sides;
      }
    }
    delta = direction * (length - travel);
    // Takes out the part that runs into the surface. A rest of (0.5, 0, 0) against the normal
    // (-0.707, 0, 0.707) becomes about (0.25, 0, 0.25).
    delta -= normal * glm::dot(delta, normal);
    // In a corner the slide could turn against the move asked for and make the capsule jitter; it
    // stops instead.
    if (pass == kSidePass && glm::dot(delta, original) <= 0.0f) break;
  }
  return center;
}

CharacterController::Attempt CharacterController::Try(const glm::vec3& start, const glm::vec3& motion,
                                                      float stepUp) const {
  Attempt attempt;
  glm::vec3 center = start;
  const float rising = std::max(motion.y, 0.0f);
  const float falling = std::max(-motion.y, 0.0f);

  // Up: the upward part of the move and the step offset.
  float risen = 0.0f;
  const float rise = rising + stepUp;
  if (rise > 0.0f) {
    const Sweep sweep = Cast(center, kUp * rise);
    risen = sweep.hit ? std::max(sweep.fraction * rise - skinWidth_, 0.0f) : rise;
    center += kUp * risen;
    if (sweep.hit) {
      attempt.hits.push_back(ControllerColliderHit{sweep.collider, sweep.point, sweep.normal, kUp, rise});
      // Only a shortened upward move counts as Above. A low ceiling that merely cuts the step
      // offset does not.
      if (risen < rising) attempt.flags |= CollisionFlags::Above;
    }
  }

  // Sideways, sliding along what it meets.
  center = MoveAndSlide(center, glm::vec3(motion.x, 0.0f, motion.z), kSidePass, attempt);

  // Down: the step offset taken back and the downward part of the move.
  const float stepRisen = std::max(risen - rising, 0.0f);
  // Takes back only what the step really rose. If a ceiling let 0.2 of a 0.3 step through, it goes
  // down 0.2 plus the falling part. When both are 0 this pass does nothing, and no ground is
  // reported.
  center = MoveAndSlide(center, -kUp * (stepRisen + falling), kDownPass, attempt);
  attempt.center = center;
  return attempt;
}

std::uint32_t CharacterController::Move(const glm::vec3& motion) {
  const float step = Time::deltaTime();
  // Without a world or a Bullet object the offset is applied as it is, with no collisions, and the
  // controller counts as not grounded.
  if (!world_ || !object_) {
    transform().SetPosition(transform().position() + motion);
    flags_ = CollisionFlags::None;
    hits_.clear();
    velocity_ = step > 0.0f ? motion / step : glm::vec3(0.0f);
    return flags_;
  }
  const glm::vec3 before = CapsuleCenter();
  const glm::vec3 start = Depenetrate(before);
  const bool sideways = motion.x * motion.x + motion.z * motion.z > 1e-12f;
  // Only a sideways move from the ground may step up, so a capsule in the air does not climb
  // ledges.
  const float stepUp = (sideways && isGrounded()) ? stepOffset_ : 0.0f;
  Attempt attempt = Try(start, motion, stepUp);
  // A step that ends on ground too steep to stand on, higher than before,
  // is no step: the move goes again without it.
  if (stepUp > 0.0f && attempt.onSteepGround && attempt.center.y > start.y + 1e-4f) {
    // Starts from the same place and replaces the whole attempt, so no flags or hits of the failed
    // step remain.
    attempt = Try(start, motion, 0.0f);
  }

  // Measured from the centre before the overlap was resolved, so the push out of it reaches the
  // transform and the velocity too.
  const glm::vec3 moved = attempt.center - before;
  Transform& t = transform();
  // The offset is added to the position, because the capsule's centre may lie away from the
  // object's origin.
  t.SetPosition(t.position() + moved);
  object_->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(attempt.center)));
  // Refreshes the broadphase bounds at once, so later queries find the capsule at its new place
  // without waiting for a physics step.
  world_->bullet().updateSingleAabb(object_.get());
  syncedMatrix_ = t.localToWorldMatrix();

  flags_ = attempt.flags;
  hits_ = std::move(attempt.hits);
  velocity_ = step > 0.0f ? moved / step : glm::vec3(0.0f);
  // Reads the hits_ stored above and divides by the step, so it has to come last and needs a step
  // above 0.
  if (step > 0.0f) PushBodies(motion, step);
  return flags_;
}

void CharacterController::PushBodies(const glm::vec3& motion, float step) const {
  const glm::vec3 flat(motion.x, 0.0f, motion.z);
  std::vector<Rigidbody*> pushed;
  for (const ControllerColliderHit& hit : hits_) {
    Rigidbody* body = hit.collider ? hit.collider->attachedRigidbody() : nullptr;
    if (!body || body->isKinematic() || !body->inPhysicsWorld()) continue;
    // A body met several times in one Move is pushed once, or the force would add up per hit.
    if (std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
    // Along the ground only: what it stands on or bumps its head on stays.
    const glm::vec3 along(hit.moveDirection.x, 0.0f, hit.moveDirection.z);
    if (glm::length(along) < 0.3f) continue;
    const glm::vec3 direction = glm::normalize(along);
    // The speed the body lacks along the push. A move of 0.05 in 0.02 s is 2.5; a body already
    // going 1 that way lacks 1.5, and a faster one is left alone.
    const float wanted = glm::dot(flat, direction) / step - glm::dot(body->velocity(), direction);
    if (wanted <= 0.0f) continue;
    pushed.push_back(body);
    // The force limits the change: 600 N for 0.02 s on a mass of 50 gives at most 0.24, so a heavy
    // body hardly moves.
    const float change = std::min(wanted, pushForce_ * step / body->mass());
    body->AddForce(direction * change, ForceMode::VelocityChange);
  }
}

bool CharacterController::SimpleMove(const glm::vec3& speed) {
  const float step = Time::deltaTime();
  // The vertical part of speed is ignored. Gravity is taken as a speed and does not build up
  // between calls: 9.81 downward over 0.02 s moves about 0.196 down each time, which also keeps
  // finding the ground.
  Move(glm::vec3(speed.x, 0.0f, speed.z) * step + Physics::gravity() * step);
  return isGrounded();
}

namespace {

// A size of the capsule or of its movement, never below 0.
void AddSize(FieldTable<CharacterController>& table, std::string name, float (CharacterController::*get)() const,
             void (CharacterController::*set)(float)) {
  // The member pointers are captured by value because the table keeps these functions after this
  // call has returned.
  table.Add(
      std::move(name), ValueKind::Float, [get](const CharacterController& c) { return FieldValue::Float((c.*get)()); },
      [set](CharacterController& c, const FieldValue& v) { (c.*set)(NonNegative(v)); });
}

}  // namespace

const FieldTable<CharacterController>& CharacterController::Fields() {
  using C = CharacterController;
  static const FieldTable<C> table = [] {
    FieldTable<C> fields;
    fields.Inherit(Collider::Fields());
    AddSize(fields, "radius", &C::radius, &C::SetRadius);
    AddSize(fields, "height", &C::height, &C::SetHeight);
    fields.Add(
        "slopeLimit", ValueKind::Float, [](const C& c) { return FieldValue::Float(c.slopeLimit()); },
        [](C& c, const FieldValue& v) {
          // SetSlopeLimit stores any number, so the range is enforced here for values set by name.
          if (v.AsFloat() < 0.0f || v.AsFloat() > 90.0f) throw FieldError("a slope limit is 0 to 90 degrees");
          c.SetSlopeLimit(v.AsFloat());
        });
    AddSize(fields, "stepOffset", &C::stepOffset, &C::SetStepOffset);
    AddSize(fields, "skinWidth", &C::skinWidth, &C::SetSkinWidth);
    AddSize(fields, "pushForce", &C::pushForce, &C::SetPushForce);
    return fields;
  }();
  return table;
}

}  // namespace gorvak
