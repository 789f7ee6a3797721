/*
 * Keeps a body's settings and turns calls for velocity, force and pose into changes of its Bullet
 * body while one exists. Without one, velocities collect in pending fields and poses go straight
 * to the transform. PhysicsWorld owns the joining and leaving: a setter that alters the Bullet
 * body's make-up stores its value, then asks the world for a rebuild. Pushes given between fixed
 * steps are summed as held impulses until ApplyHeldImpulses spends them, while those given inside
 * a step go to Bullet directly. Velocity changes pass through the constraint factors, so frozen
 * axes gain no speed.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "platform/core/FieldRules.h"
#include "platform/core/FieldTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace gorvak {

using namespace physics_detail;

Rigidbody::Rigidbody() = default;

// A copy carries the settings (and asked-for velocities), never the body.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      maxAngularVelocity_(other.maxAngularVelocity_),
      centerOfMass_(other.centerOfMass_),
      centerOfMassSet_(other.centerOfMassSet_),
      interpolation_(other.interpolation_),
      kinematic_(other.kinematic_),
      useGravity_(other.useGravity_),
      constraints_(other.constraints_),
      pendingVelocity_(other.velocity()),
      pendingAngularVelocity_(other.angularVelocity()) {}

// An enabled body may be destroyed while the world still lists its pointer, so it takes itself out
// first.
Rigidbody::~Rigidbody() {
  if (world_) world_->RemoveBody(*this);
}

// With no running world the body stays out, and its settings and pending velocities wait in the
// fields.
void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody::OnParentChanged() {
  if (world_) world_->ParentChanged(*this);
}

void Rigidbody::SetMass(float mass) {
  // Written as a negated test so that NaN, which fails every comparison, gets the minimum mass as
  // well.
  if (!(mass > 0.0f)) {
    Log::Warning("[Rigidbody] a mass of " + std::to_string(mass) + " on " +
                 (attached() ? gameObject().name() : std::string("a detached body")) + " is not above 0; it gets " +
                 std::to_string(kMinimumMass));
    mass = kMinimumMass;
  }
  // Comes after the clamp, so repeating a bad mass warns again but does not rebuild the body.
  if (mass == mass_) return;
  mass_ = mass;
  if (world_) world_->RebuildBody(*this);
}

// Sums the volumes of the colliders' bounding boxes, so a sphere counts as its box and overlaps
// count twice. One box of 2 x 1 x 1 at density 3 gives a mass of 6.
void Rigidbody::SetDensity(float density) {
  float volume = 0.0f;
  for (const Collider* c : colliders_) volume += c->bounds().size().x * c->bounds().size().y * c->bounds().size().z;
  // With no colliders, or only flat ones, the volume counts as 1 and the mass equals the density.
  if (volume <= 0.0f) volume = 1.0f;
  SetMass(density * volume);
}

// In the world this is the centre the shape was really built around, which may come from the
// colliders; outside it, only the value asked for is known.
glm::vec3 Rigidbody::centerOfMass() const { return world_ ? builtCenterOfMass_ : centerOfMass_; }

void Rigidbody::SetCenterOfMass(const glm::vec3& localPoint) {
  centerOfMass_ = localPoint;
  centerOfMassSet_ = true;
  if (world_) world_->RebuildBody(*this);
}

void Rigidbody::ResetCenterOfMass() {
  // The flag is cleared before the rebuild, which is handed only the body and so has to find the
  // new state in its fields.
  centerOfMassSet_ = false;
  centerOfMass_ = glm::vec3(0.0f);
  if (world_) world_->RebuildBody(*this);
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  if (body_) return ToGlm(body_->getCenterOfMassPosition());
  return transform().position() + transform().rotation() * centerOfMass_;
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (kinematic == kinematic_) return;
  kinematic_ = kinematic;
  if (world_) world_->RebuildBody(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
  if (useGravity == useGravity_) return;
  useGravity_ = useGravity;
  if (world_) world_->RebuildBody(*this);
}

void Rigidbody::SetConstraints(std::uint32_t constraints) {
  constraints_ = constraints;
  if (body_) {
    // Bullet applies these factors to later forces and impulses, not to speed the body already
    // has.
    body_->setLinearFactor(ToBt(LinearFactor()));
    body_->setAngularFactor(ToBt(AngularFactor()));
    // Removes the speed left along axes frozen just now, which would otherwise carry on: (3, 2, 0)
    // with X frozen becomes (0, 2, 0).
    body_->setLinearVelocity(body_->getLinearVelocity() * ToBt(LinearFactor()));
    body_->setAngularVelocity(body_->getAngularVelocity() * ToBt(AngularFactor()));
  }
}

// Works on all three rotation axes together: passing false also frees an axis that was frozen by
// itself, while position bits stay as they are.
void Rigidbody::SetFreezeRotation(bool freeze) {
  SetConstraints(freeze ? (constraints_ | RigidbodyConstraints::FreezeRotation)
                        : (constraints_ & ~RigidbodyConstraints::FreezeRotation));
}

glm::vec3 Rigidbody::LinearFactor() const {
  return glm::vec3((constraints_ & RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                   (constraints_ & RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                   (constraints_ & RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f);
}

glm::vec3 Rigidbody::AngularFactor() const {
  return glm::vec3((constraints_ & RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                   (constraints_ & RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                   (constraints_ & RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f);
}

glm::vec3 Rigidbody::velocity() const {
  return body_ ? ToGlm(body_->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  if (!body_) {
    pendingVelocity_ = velocity;
    return;
  }
  // A kinematic body gets its speed from the movement of its transform, so a velocity set here is
  // ignored.
  if (kinematic_) return;
  body_->setLinearVelocity(ToBt(velocity * LinearFactor()));
  // Bullet does not move a sleeping body, so a real velocity has to wake it; setting zero lets a
  // resting body sleep on.
  if (glm::dot(velocity, velocity) > 0.0f) body_->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  return body_ ? ToGlm(body_->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
  if (!body_) {
    pendingAngularVelocity_ = velocity;
    return;
  }
  if (kinematic_) return;
  body_->setAngularVelocity(ToBt(velocity * AngularFactor()));
  if (glm::dot(velocity, velocity) > 0.0f) body_->activate(true);
}

// The pose of the last step, not the transform's, which may show an interpolated pose between two
// steps.
glm::vec3 Rigidbody::position() const { return body_ ? current_.position : transform().position(); }
glm::quat Rigidbody::rotation() const { return body_ ? current_.rotation : transform().rotation(); }

void Rigidbody::SetPosition(const glm::vec3& position) {
  // Passes the last step's rotation along, so that only the position changes.
  if (world_) world_->TeleportBody(*this, position, rotation());
  else transform().SetPosition(position);
}

void Rigidbody::SetRotation(const glm::quat& rotation) {
  if (world_) world_->TeleportBody(*this, position(), rotation);
  else transform().SetRotation(rotation);
}

// With a step of 0.02 s, moving a kinematic body by 0.1 makes it push others at a speed of 5; a
// dynamic body in the world is teleported instead.
void Rigidbody::MovePosition(const glm::vec3& position) {
  // A kinematic body follows its transform with the speed of the move.
  if (kinematic_ || !world_) transform().SetPosition(position);
  else SetPosition(position);
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
  if (kinematic_ || !world_) transform().SetRotation(rotation);
  else SetRotation(rotation);
}

bool Rigidbody::HoldsForFrame() {
  // Before the first frame (set-up, tools stepping physics by hand) there is
  // no frame time: the force acts for the next step as one from inside it.
  return !Time::inFixedStep() && Time::frameCount() > 0;
}

// Mass and inertia are read here, so a push held earlier uses their values as the step begins.
// Without a body it returns before clearing, and the held pushes remain.
void Rigidbody::ApplyHeldImpulses() {
  if (!body_) return;
  // Zero impulses are skipped because applying a change wakes the body, which would keep resting
  // bodies from sleeping.
  if (heldImpulse_ != glm::vec3(0.0f)) ApplyVelocityChange(heldImpulse_ / mass_);
  if (heldAngularImpulse_ != glm::vec3(0.0f)) {
    ApplyAngularVelocityChange(ToGlm(body_->getInvInertiaTensorWorld() * ToBt(heldAngularImpulse_)));
  }
  // Cleared so that a push acts in one step only, even when several steps run in one frame.
  heldImpulse_ = glm::vec3(0.0f);
  heldAngularImpulse_ = glm::vec3(0.0f);
}

void Rigidbody::ApplyVelocityChange(const glm::vec3& change) {
  if (!body_) {
    pendingVelocity_ += change;
    return;
  }
  body_->setLinearVelocity(body_->getLinearVelocity() + ToBt(change * LinearFactor()));
  body_->activate(true);
}

void Rigidbody::ApplyAngularVelocityChange(const glm::vec3& worldChange) {
  if (!body_) {
    pendingAngularVelocity_ += worldChange;
    return;
  }
  body_->setAngularVelocity(body_->getAngularVelocity() + ToBt(worldChange * AngularFactor()));
  body_->activate(true);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (kinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      if (HoldsForFrame()) {
        // Two frames of 0.01 s with a force of 10 add up to an impulse of 0.2, the same as one
        // frame of 0.02 s.
        heldImpulse_ += force * Time::deltaTime();
        if (body_) body_->activate(true);
      } else if (body_) {
        body_->applyCentralForce(ToBt(force));
        body_->activate(true);
      } else {
        // No body can gather the force, so it becomes the speed one fixed step would give: force
        // 10, step 0.02 s and mass 2 add 0.1.
        pendingVelocity_ += force * Time::fixedDeltaTime() / mass_;
      }
      break;
    // Multiplying by the mass cancels the later division by it, so accelerations share the holding
    // and waking of the Force mode.
    case ForceMode::Acceleration: AddForce(force * mass_, ForceMode::Force); break;
    case ForceMode::Impulse: ApplyVelocityChange(force / mass_); break;
    case ForceMode::VelocityChange: ApplyVelocityChange(force); break;
  }
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) {
  AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  // Unlike a force, a torque is dropped when there is no body, as there is no inertia tensor to
  // convert it with.
  if (kinematic_ || !body_) return;
  switch (mode) {
    case ForceMode::Force:
      if (HoldsForFrame()) {
        heldAngularImpulse_ += torque * Time::deltaTime();
        body_->activate(true);
        break;
      }
      body_->applyTorque(ToBt(torque));
      body_->activate(true);
      break;
    case ForceMode::Acceleration: {
      // Torque that gives this angular acceleration.
      const btMatrix3x3 inverse = body_->getInvInertiaTensorWorld();
      // Bullet stores the inverse inertia; inverting it again gives the inertia tensor, and that
      // times the acceleration is the torque needed.
      AddTorque(ToGlm(inverse.inverse() * ToBt(torque)), ForceMode::Force);
      break;
    }
    case ForceMode::Impulse:
      ApplyAngularVelocityChange(ToGlm(body_->getInvInertiaTensorWorld() * ToBt(torque)));
      break;
    case ForceMode::VelocityChange: ApplyAngularVelocityChange(torque); break;
  }
}

void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) {
  AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
  if (kinematic_) return;
  AddForce(force, mode);
  // The lever arm starts at the centre of mass, so a force through that point gives a zero cross
  // product and no turning. An arm of (0, 1, 0) with force (1, 0, 0) gives a torque of (0, 0, -1).
  const glm::vec3 arm = position - worldCenterOfMass();
  AddTorque(glm::cross(arm, force), mode);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (kinematic_) return;
  const glm::vec3 target = worldCenterOfMass();
  const float distance = glm::length(target - center);
  float falloff = 1.0f;
  if (radius > 0.0f) {
    if (distance > radius) return;
    // At distance 4 of radius 10 the factor is 0.6, so a force of 100 pushes with 60. Distance is
    // measured from the true centre; the lowered one sets only the direction.
    falloff = 1.0f - distance / radius;
  }
  glm::vec3 direction = target - (center - glm::vec3(0.0f, upwardsModifier, 0.0f));
  const float length = glm::length(direction);
  // A body sitting on the lowered centre has no direction to normalise, so it is pushed straight
  // up instead of dividing by zero.
  direction = length > 1e-6f ? direction / length : glm::vec3(0.0f, 1.0f, 0.0f);
  AddForce(direction * (force * falloff), mode);
}

glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& worldPoint) const {
  if (!body_) return pendingVelocity_;
  // Bullet expects the point relative to the centre of mass, in world axes, and adds the spin's
  // share to the linear velocity.
  return ToGlm(body_->getVelocityInLocalPoint(ToBt(worldPoint) - body_->getCenterOfMassPosition()));
}

glm::vec3 Rigidbody::GetRelativePointVelocity(const glm::vec3& localPoint) const {
  return GetPointVelocity(transform().TransformPoint(localPoint));
}

bool Rigidbody::IsSleeping() const {
  return body_ && !kinematic_ && body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  if (!body_ || kinematic_) return;
  // Speeds are cleared before sleeping, or the body would resume its old motion when woken.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (body_ && !kinematic_) body_->activate(true);
}

const FieldTable<Rigidbody>& Rigidbody::Fields() {
  // Built on the first call and shared afterwards. Values are set through the public setters, so a
  // change by name also updates a body already in the world.
  static const FieldTable<Rigidbody> table =
      FieldTable<Rigidbody>()
          .Add(
              "mass", ValueKind::Float, [](const Rigidbody& b) { return FieldValue::Float(b.mass()); },
              [](Rigidbody& b, const FieldValue& v) {
                // A bad mass by name is an error here, before SetMass could replace it with the
                // minimum and only warn.
                if (v.AsFloat() <= 0.0f) throw FieldError("a mass must be above 0");
                b.SetMass(v.AsFloat());
              })
          .Add(
              "drag", ValueKind::Float, [](const Rigidbody& b) { return FieldValue::Float(b.drag()); },
              [](Rigidbody& b, const FieldValue& v) { b.SetDrag(NonNegative(v)); })
          .Add(
              "angularDrag", ValueKind::Float, [](const Rigidbody& b) { return FieldValue::Float(b.angularDrag()); },
              [](Rigidbody& b, const FieldValue& v) { b.SetAngularDrag(NonNegative(v)); })
          .Add(
              "isKinematic", ValueKind::Bool, [](const Rigidbody& b) { return FieldValue::Bool(b.isKinematic()); },
              [](Rigidbody& b, const FieldValue& v) { b.SetIsKinematic(v.AsBool()); })
          .Add(
              "useGravity", ValueKind::Bool, [](const Rigidbody& b) { return FieldValue::Bool(b.useGravity()); },
              [](Rigidbody& b, const FieldValue& v) { b.SetUseGravity(v.AsBool()); })
          .Add(
              "freezeRotation", ValueKind::Bool, [](const Rigidbody& b) { return FieldValue::Bool(b.freezeRotation()); },
              [](Rigidbody& b, const FieldValue& v) { b.SetFreezeRotation(v.AsBool()); })
          .Add(
              "centerOfMass", ValueKind::Vector3,
              [](const Rigidbody& b) { return FieldValue::Vector3(b.centerOfMass()); },
              [](Rigidbody& b, const FieldValue& v) { b.SetCenterOfMass(v.AsVector3()); });
  return table;
}

}  // namespace gorvak
