#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gorvak {

// The blends game code steps its motion with. The factor is clamped to
// [0, 1]: a frame hitch that makes speed x frame time exceed 1 lands on the
// goal instead of overshooting it.
float Lerp(float from, float to, float t);
glm::vec3 Lerp(const glm::vec3& from, const glm::vec3& to, float t);
glm::quat Slerp(const glm::quat& from, const glm::quat& to, float t);
// Angles in degrees, along the shorter arc (350 to 10 passes 0, not 180).
float LerpAngle(float from, float to, float t);
// The shortest signed turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

// A vector too short to have a direction normalises to zero, never to NaN.
glm::vec3 NormalizeOrZero(const glm::vec3& vector);
// The rotation that looks along forward; along a near-zero vector it keeps
// current.
glm::quat LookRotationOr(const glm::vec3& forward, const glm::quat& current,
                         const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

}  // namespace gorvak
