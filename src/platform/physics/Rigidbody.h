#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"

class btCompoundShape;
class btRigidBody;

namespace gorvak {

template <class T>
class FieldTable;

class Collider;
class PhysicsWorld;

// How AddForce and its kin change a body's motion.
enum class ForceMode {
  // Acts for the next fixed step: velocity change = force x step / mass.
  // A one-shot "add the force" of the game is this mode.
  Force,
  // The same, ignoring mass: velocity change = acceleration x step.
  Acceleration,
  // At once: velocity change = impulse / mass.
  Impulse,
  // At once: velocity change as given.
  VelocityChange,
};

enum class RigidbodyInterpolation { None, Interpolate };

// Axes a body may not move along or turn about (bit sets, combinable).
struct RigidbodyConstraints {
  static constexpr std::uint32_t None = 0;
  static constexpr std::uint32_t FreezePositionX = 1u << 1;
  static constexpr std::uint32_t FreezePositionY = 1u << 2;
  static constexpr std::uint32_t FreezePositionZ = 1u << 3;
  static constexpr std::uint32_t FreezeRotationX = 1u << 4;
  static constexpr std::uint32_t FreezeRotationY = 1u << 5;
  static constexpr std::uint32_t FreezeRotationZ = 1u << 6;
  static constexpr std::uint32_t FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
  static constexpr std::uint32_t FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
  static constexpr std::uint32_t FreezeAll = FreezePosition | FreezeRotation;
};

// A body moved by physics. Its shape is made of the solid colliders on its
// object and the children below it (down to the next body).
//
// Dynamic (the default): physics moves it and it drives its object's
// transform after every fixed step; setting the transform (or position)
// teleports it. With interpolation on, the transform shows the pose between
// the last two steps for the time of the frame, so drawing is smooth;
// position() and rotation() are the body's pose in the last step.
// Kinematic: it follows its object's transform at every fixed step, pushes
// dynamic bodies with the speed it moved at and is pushed by nothing.
//
// The settings are kept when it is copied; its Bullet body exists only while
// it is enabled on an active object.
class Rigidbody : public Component {
 public:
  // The fields template and scene files set by name.
  static const FieldTable<Rigidbody>& Fields();

  Rigidbody();
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  // A mass of 0 or less becomes this, with a warning: a body of no mass
  // would not move at all.
  static constexpr float kMinimumMass = 0.001f;
  // Sets the mass from the volume of its colliders (their boxes).
  void SetDensity(float density);

  // Velocity lost per second: v is scaled by 1 / (1 + drag x step) each step.
  float drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag < 0.0f ? 0.0f : drag; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { angularDrag_ = drag < 0.0f ? 0.0f : drag; }
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity_ = radiansPerSecond; }

  // In the object's own space. By default the middle of its colliders,
  // weighted by their volume; setting it fixes it until ResetCenterOfMass.
  glm::vec3 centerOfMass() const;
  void SetCenterOfMass(const glm::vec3& localPoint);
  void ResetCenterOfMass();
  glm::vec3 worldCenterOfMass() const;

  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void SetInterpolation(RigidbodyInterpolation mode) { interpolation_ = mode; }

  bool isKinematic() const { return kinematic_; }
  void SetIsKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  std::uint32_t constraints() const { return constraints_; }
  void SetConstraints(std::uint32_t constraints);
  bool freezeRotation() const {
    return (constraints_ & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
  }
  void SetFreezeRotation(bool freeze);

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  // Radians per second about each world axis.
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& velocity);

  // The body's pose at the last fixed step (its object's origin).
  glm::vec3 position() const;
  glm::quat rotation() const;
  // Teleports the body and its object.
  void SetPosition(const glm::vec3& position);
  void SetRotation(const glm::quat& rotation);
  // The same for the game's "move" calls; a kinematic body moves there with
  // the speed this takes in one fixed step.
  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);

  // Forces in the world's axes, relative ones in the body's own axes. A
  // force or torque added inside a fixed step acts for that step; one added
  // from a frame step acts for the frame's time: its impulse, force x frame
  // time, is applied at the next fixed step (so the frame rate does not
  // change what a push per frame does). Setting the velocity keeps it.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  // A force at a world point: it also turns the body about its centre of mass.
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                          ForceMode mode = ForceMode::Force);
  // Pushes the body away from an explosion: along the line from the centre
  // (moved down by upwardsModifier, so things fly up too) to the body's
  // centre of mass, with the force falling off linearly to 0 at the radius
  // (a radius of 0 or less: full force at any distance). Nothing beyond it.
  void AddExplosionForce(float force, const glm::vec3& center, float radius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

  // The velocity of a point fixed to the body, given in the world or in the
  // object's own space.
  glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;
  glm::vec3 GetRelativePointVelocity(const glm::vec3& localPoint) const;

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  // The solid colliders its shape is made of.
  const std::vector<Collider*>& colliders() const { return colliders_; }
  bool inPhysicsWorld() const { return world_ != nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

 private:
  friend class PhysicsWorld;
  friend class Collider;

  struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  // Whether a Force-mode push now is held for the frame's time.
  static bool HoldsForFrame();
  // The pushes held from frame steps, applied as the next fixed step begins.
  void ApplyHeldImpulses();
  void ApplyVelocityChange(const glm::vec3& change);
  void ApplyAngularVelocityChange(const glm::vec3& worldChange);
  glm::vec3 LinearFactor() const;
  glm::vec3 AngularFactor() const;

  // Settings.
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.0f;
  glm::vec3 centerOfMass_{0.0f};
  bool centerOfMassSet_ = false;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  bool kinematic_ = false;
  bool useGravity_ = true;
  std::uint32_t constraints_ = RigidbodyConstraints::None;
  // Velocities asked for while there is no Bullet body yet.
  glm::vec3 pendingVelocity_{0.0f};
  glm::vec3 pendingAngularVelocity_{0.0f};
  // Impulses (world axes) of forces and torques added from frame steps.
  glm::vec3 heldImpulse_{0.0f};
  glm::vec3 heldAngularImpulse_{0.0f};

  // Bullet state, while it is in the physics world.
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btRigidBody> body_;
  // The compound of its solid colliders; it gives the inertia and the
  // colliders' places. Bullet collides the compound, or the one collider's
  // own shape when that sits exactly at the centre of mass (plainShape_):
  // plain pairs such as box against box take Bullet's direct path.
  std::unique_ptr<btCompoundShape> compound_;
  bool plainShape_ = false;
  std::vector<Collider*> colliders_;
  // Triggers that ride on it with objects of their own.
  std::vector<Collider*> triggers_;
  // The centre of mass its compound shape is built around.
  glm::vec3 builtCenterOfMass_{0.0f};
  // The poses at the last two fixed steps, for interpolation.
  Pose previous_;
  Pose current_;
  // The transform matrix it last wrote to (or read from) its object.
  glm::mat4 syncedMatrix_{1.0f};
  // The pose last written to its object, while that write still stands: a
  // body at rest is not written again (its object and everything below it
  // would have their world matrices made again for nothing).
  Pose writtenPose_;
  bool poseWritten_ = false;
  // The layer its Bullet body's pairs were last found for.
  int syncedLayer_ = 0;
  // Velocities as the step began, for the relative velocity of contacts.
  glm::vec3 stepVelocity_{0.0f};
  glm::vec3 stepAngularVelocity_{0.0f};
};

}  // namespace gorvak
