/*
 * Places objects in the scene and converts between local and world space. Setters change the local
 * values and mark the cached world matrix and rotation dirty down the tree; the next world read
 * rebuilds them from the parent chain. World setters convert their argument into the parent's
 * space and then use the local setters. Euler angles are a view computed from the quaternion,
 * which is what is stored.
 */
#include "platform/core/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/GameObject.h"

namespace gorvak {

namespace {

float Wrap360(float degrees) {
  // fmod keeps the sign of its input, so -450 gives -90, and adding a turn makes it 270.
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  return wrapped;
}

}  // namespace

// Angles are applied as roll (Z), then pitch (X), then yaw (Y).
glm::quat EulerDegreesToQuat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat yaw = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat pitch = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat roll = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return yaw * pitch * roll;
}

glm::vec3 QuatToEulerDegrees(const glm::quat& rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // Rounding can push the matrix entry just past 1, where asin would return NaN.
  const float sinPitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw = 0.0f;
  float roll = 0.0f;
  if (std::abs(sinPitch) < 0.99999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Pitched straight up or down, yaw and roll turn about the same axis and cannot be told apart.
    // Roll stays 0 and yaw takes the whole turn: pitch 90, yaw 50, roll 20 reads back as yaw 30.
    yaw = std::atan2(-m[0][2], m[0][0]);
  }
  return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  const float length = glm::length(forward);
  // A direction too short to normalize gives the identity rotation.
  if (length < 1e-6f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 z = forward / length;
  glm::vec3 x = glm::cross(up, z);
  if (glm::length(x) < 1e-6f) {
    // Looking straight along the up axis: pick any right axis.
    x = glm::cross(glm::abs(z.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), z);
  }
  x = glm::normalize(x);
  // The order of the cross products keeps the axes right-handed, as quat_cast needs: forward +Z
  // and up +Y give x = +X and y = +Y.
  const glm::vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

void Transform::MarkWorldDirty() {
  // Below a dirty transform everything is dirty already.
  if (worldDirty_) return;
  worldDirty_ = true;
  for (const auto& child : owner_->children()) child->transform().MarkWorldDirty();
}

void Transform::SetLocalPosition(const glm::vec3& position) {
  localPosition_ = position;
  MarkWorldDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
  localRotation_ = glm::normalize(rotation);
  MarkWorldDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
  localScale_ = scale;
  MarkWorldDirty();
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEulerDegrees(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerDegreesToQuat(degrees)); }

const glm::mat4& Transform::localToWorldMatrix() const {
  if (!worldDirty_) return world_;
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
  // Scale acts first, then rotation, then translation: with scale 2 and position (1,0,0), the
  // local point (1,0,0) lands at (3,0,0).
  local = glm::scale(local, localScale_);
  if (const Transform* p = parent()) {
    world_ = p->localToWorldMatrix() * local;
    // The rotation is chained separately from the matrix, so scale in the ancestors does not
    // distort it.
    worldRotation_ = glm::normalize(p->rotation() * localRotation_);
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  worldDirty_ = false;
  return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

glm::quat Transform::rotation() const {
  // Called for its side effect of refreshing worldRotation_.
  localToWorldMatrix();
  return worldRotation_;
}

glm::vec3 Transform::lossyScale() const {
  const glm::mat4& m = localToWorldMatrix();
  // Lengths carry no sign: a scale of -2 on an object without a parent reads as 2.
  return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

void Transform::SetPosition(const glm::vec3& position) {
  if (const Transform* p = parent()) {
    SetLocalPosition(p->InverseTransformPoint(position));
  } else {
    SetLocalPosition(position);
  }
}

void Transform::SetRotation(const glm::quat& rotation) {
  if (const Transform* p = parent()) {
    // World rotation is parent times local, so the parent's part is undone on the left: a parent
    // yaw of 90 and a wanted yaw of 120 leave a local yaw of 30.
    SetLocalRotation(glm::inverse(p->rotation()) * rotation);
  } else {
    SetLocalRotation(rotation);
  }
}

glm::vec3 Transform::eulerAngles() const { return QuatToEulerDegrees(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerDegreesToQuat(degrees)); }

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const {
  return rotation() * localDirection;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& worldDirection) const {
  return glm::inverse(rotation()) * worldDirection;
}

void Transform::Translate(const glm::vec3& offset, bool inWorldSpace) {
  // TransformDirection rotates without scaling, so the offset keeps its length in world units even
  // on a scaled object.
  SetPosition(position() + (inWorldSpace ? offset : TransformDirection(offset)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool inWorldSpace) {
  const glm::quat delta = EulerDegreesToQuat(eulerDegrees);
  if (inWorldSpace) {
    // Multiplying on the left turns about the world axes; on the right, as below, about the
    // object's own axes.
    SetRotation(delta * rotation());
  } else {
    SetLocalRotation(localRotation_ * delta);
  }
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
  const glm::vec3 direction = worldPoint - position();
  // A target at the object's own position gives no direction, so the rotation stays as it is.
  if (glm::length(direction) < 1e-6f) return;
  SetRotation(LookRotation(direction, worldUp));
}

}  // namespace gorvak
