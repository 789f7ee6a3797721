/*
 * Keeps a collider's settings apart from its Bullet state and ties that state to being enabled.
 * Enabling hands the collider to the current PhysicsWorld; disabling or destroying takes it out of
 * the world it joined. A change to the trigger flag or the centre takes it out and adds it again.
 * Bounds and point tests use the pose Bullet holds and fall back to the object's transform when
 * there is none. The field table goes through the same setters, so values from files trigger the
 * same rebuilds.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>
#include <optional>
#include <string>

#include "platform/core/FieldRules.h"
#include "platform/core/FieldTable.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/PhysicMaterialFiles.h"
#include "platform/resources/ResourceStore.h"

namespace gorvak {

using namespace physics_detail;

// Defined here because the unique_ptr members need the complete Bullet types, which the header
// only declares.
Collider::Collider() = default;

// A copy carries the settings; it joins physics when it is enabled itself.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger_(other.isTrigger_), center_(other.center_), material_(other.material_) {}

// The derived part is already gone here, so removal must not depend on CreateShape or another
// override.
Collider::~Collider() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  // The flag decides whether the collider has its own collision object or is part of a body's
  // shape, so changing it in place isn't enough.
  isTrigger_ = trigger;
  Rebuild();
}

void Collider::SetCenter(const glm::vec3& center) {
  if (center == center_) return;
  center_ = center;
  Rebuild();
}

// Only stores the copy; unlike the trigger flag and the centre it causes no rebuild.
void Collider::SetMaterial(const PhysicMaterial& material) { material_ = material; }

int Collider::layer() const { return attached() ? gameObject().layer() : 0; }

// Outside the world there is nothing to rebuild; the new settings are used when it joins. The
// world is held in a local because leaving it ends the collider's own link to it.
void Collider::Rebuild() {
  if (!world_) return;
  PhysicsWorld* world = world_;
  world->RemoveCollider(*this);
  world->AddCollider(*this);
}

// Without a current world the collider simply stays out, and the other methods take a null world_
// as that case.
void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->AddCollider(*this);
}

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider::OnParentChanged() {
  if (world_) world_->ParentChanged(*this);
}

// Its own collision object comes first, then its place in the body's compound shape, then the
// object's transform. The index is checked against the compound's size before it is used.
btTransform Collider::ShapeWorldTransform() const {
  if (object_) return object_->getWorldTransform();
  if (body_ && body_->body_ && body_->compound_ && childIndex_ >= 0 &&
      childIndex_ < body_->compound_->getNumChildShapes()) {
    // The child's pose is relative to the body: an unturned body at (0, 5, 0) with a child at (1,
    // 0, 0) puts the shape at (1, 5, 0).
    return body_->body_->getWorldTransform() * body_->compound_->getChildTransform(childIndex_);
  }
  return MakeBtTransform(transform().TransformPoint(center_), transform().rotation());
}

ColliderBounds Collider::bounds() const {
  ColliderBounds result;
  // Without a shape the box has no size; without an object it also sits at the origin.
  if (!shape_) {
    if (attached()) result.center = transform().TransformPoint(center_);
    return result;
  }
  btVector3 low, high;
  // The box is aligned to the world axes, so a turned shape gets one larger than itself. Corners
  // (0, 0, 0) and (2, 4, 2) give centre (1, 2, 1) and extents (1, 2, 1).
  shape_->getAabb(ShapeWorldTransform(), low, high);
  result.center = ToGlm((low + high) * 0.5f);
  result.extents = ToGlm((high - low) * 0.5f);
  return result;
}

bool Collider::ContainsPoint(const glm::vec3& worldPoint) const {
  if (!shape_) return false;
  // Only position and rotation are undone, because the shape was already built for the object's
  // scale.
  return ShapeContainsPoint(ShapeWorldTransform().invXform(ToBt(worldPoint)));
}

// Needs a shape, which ContainsPoint checks. The type tag makes each cast valid, and points on the
// surface count as inside.
bool Collider::ShapeContainsPoint(const btVector3& p) const {
  switch (shape_->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      // Bullet keeps a box's extents reduced by its collision margin; this call adds the margin
      // back.
      const btVector3 half = static_cast<const btBoxShape*>(shape_.get())->getHalfExtentsWithMargin();
      return std::abs(p.x()) <= half.x() && std::abs(p.y()) <= half.y() && std::abs(p.z()) <= half.z();
    }
    case SPHERE_SHAPE_PROXYTYPE:
      return p.length() <= static_cast<const btSphereShape*>(shape_.get())->getRadius();
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto* capsule = static_cast<const btCapsuleShape*>(shape_.get());
      const int axis = capsule->getUpAxis();
      // The nearest point of the capsule's middle segment.
      btVector3 q(0, 0, 0);
      // The half height reaches to the cap centres, not the tips. With half height 0.5 and radius
      // 0.5, the point (0, 0.9, 0.2) gets the nearest point (0, 0.5, 0) at distance 0.45 and is
      // inside.
      q[axis] = std::clamp(p[axis], -capsule->getHalfHeight(), capsule->getHalfHeight());
      return (p - q).length() <= capsule->getRadius();
    }
    default:
      return false;
  }
}

namespace {

// A physics surface material by resource path ("PhysicMaterials/Tyre").
PhysicMaterial PhysicMaterialAt(const std::string& path) {
  // CheckPath returns the problem as text, empty when the path is fine. A refused path, a broken
  // file and a missing one all end as FieldError, so no default material slips in unnoticed.
  if (const std::string problem = ResourceStore::CheckPath(path); !problem.empty()) {
    throw FieldError("refused " + problem + ": \"" + path + "\"");
  }
  std::optional<PhysicMaterial> material;
  try {
    material = PhysicMaterialFiles::Load(path);
  } catch (const ContentError& e) {
    throw FieldError("the physic material " + path + " is broken: " + e.what());
  }
  if (!material) throw FieldError("no physic material at \"" + path + "\"");
  return *material;
}

}  // namespace

// Shared by every collider: each kind inherits these before its own.
const FieldTable<Collider>& Collider::Fields() {
  // Built once, on the first call. "material" has a setter but no getter, and it replaces the
  // whole material, so "friction" or "bounciness" must be set after it to last.
  static const FieldTable<Collider> table =
      FieldTable<Collider>()
          .Add(
              "isTrigger", ValueKind::Bool, [](const Collider& c) { return FieldValue::Bool(c.isTrigger()); },
              [](Collider& c, const FieldValue& v) { c.SetIsTrigger(v.AsBool()); })
          .Add(
              "center", ValueKind::Vector3, [](const Collider& c) { return FieldValue::Vector3(c.center()); },
              [](Collider& c, const FieldValue& v) { c.SetCenter(v.AsVector3()); })
          .Add("material", ValueKind::String,
               [](Collider& c, const FieldValue& v) { c.SetMaterial(PhysicMaterialAt(v.AsString())); })
          .Add(
              "friction", ValueKind::Float,
              [](const Collider& c) { return FieldValue::Float(c.material().dynamicFriction); },
              [](Collider& c, const FieldValue& v) {
                PhysicMaterial m = c.material();
                // One value sets both frictions, while reading gives back the dynamic one.
                m.dynamicFriction = m.staticFriction = NonNegative(v);
                c.SetMaterial(m);
              })
          .Add(
              "bounciness", ValueKind::Float, [](const Collider& c) { return FieldValue::Float(c.material().bounciness); },
              [](Collider& c, const FieldValue& v) {
                // Changes a copy and sets it whole, so the friction values stay as they were.
                PhysicMaterial m = c.material();
                m.bounciness = NonNegative(v);
                c.SetMaterial(m);
              });
  return table;
}

}  // namespace gorvak
