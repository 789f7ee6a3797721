#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/physics/PhysicMaterial.h"

class btCollisionObject;
class btCollisionShape;
class btTransform;
class btVector3;

namespace gorvak {

template <class T>
class FieldTable;

class PhysicsWorld;
class Rigidbody;

// An axis-aligned box around a collider in the world.
struct ColliderBounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  // half the size on each axis
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.0f; }
};

// The shape of a scene object for physics: what bodies bump into, what rays
// hit and what trigger volumes notice. Base of BoxCollider, SphereCollider,
// CapsuleCollider, MeshCollider and CharacterController.
//
// A collider joins the physics world while it is enabled on an active object
// (OnEnable) and leaves it on OnDisable; its Bullet objects exist only then,
// so copying a collider (a template) copies its settings only.
//
// Below a Rigidbody (on the body's object or a child of it, with no other
// body in between) a solid collider is part of that body and moves with it.
// Otherwise it is static; moving its object moves it at the next fixed step.
// A trigger is never part of a body's shape: it follows its object, notices
// what enters it (OnTriggerEnter) and pushes nothing. Queries see triggers.
//
// Its layer is its object's layer.
class Collider : public Component {
 public:
  // The fields template and scene files set by name.
  static const FieldTable<Collider>& Fields();

  Collider();
  Collider(const Collider& other);
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  // The shape's centre in the object's own (scaled) space.
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);

  // Copied in: changing it afterwards means setting it again.
  const PhysicMaterial& material() const { return material_; }
  void SetMaterial(const PhysicMaterial& material);

  int layer() const;
  // The body whose shape it is part of (or that a trigger rides on); none for
  // a static collider or one that is not in the physics world.
  Rigidbody* attachedRigidbody() const { return body_; }
  bool inPhysicsWorld() const { return world_ != nullptr; }

  // Around the shape where physics has it; around the centre when it is not
  // in the physics world.
  ColliderBounds bounds() const;
  // Whether the point lies inside the shape (triangle meshes contain nothing).
  bool ContainsPoint(const glm::vec3& worldPoint) const;

 protected:
  // The Bullet shape for the object's current world scale, centred on the
  // collider's centre.
  virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) = 0;
  // Whether a point in the shape's own space lies inside it; the base knows
  // boxes, spheres and capsules.
  virtual bool ShapeContainsPoint(const btVector3& localPoint) const;
  // A setting that shapes the collider changed: it is built again.
  void Rebuild();

  void OnEnable() override;
  void OnDisable() override;
  // Moved under a body or out from under one: it changes body at once.
  void OnParentChanged() override;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  friend class CharacterController;

  // Where the shape is in the world, as physics has it.
  btTransform ShapeWorldTransform() const;

  bool isTrigger_ = false;
  glm::vec3 center_{0.0f};
  PhysicMaterial material_;

  // Bullet state: made when it joins the physics world, gone when it leaves.
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btCollisionShape> shape_;
  // Its own collision object: static colliders, triggers and the character
  // controller. A solid collider of a body has none; the body's compound
  // shape holds it as child childIndex_.
  std::unique_ptr<btCollisionObject> object_;
  Rigidbody* body_ = nullptr;
  int childIndex_ = -1;
  // Its place in the physics world's list.
  std::size_t worldIndex_ = 0;
  // The object matrix its Bullet pose and shape were last made from.
  glm::mat4 syncedMatrix_{1.0f};
  glm::vec3 shapeScale_{1.0f};
  // The layer its own collision object's pairs were last found for.
  int syncedLayer_ = 0;
};

}  // namespace gorvak
