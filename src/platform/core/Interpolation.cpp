/*
 * Blends numbers, vectors, rotations and angles by a factor that Clamp01 first holds to [0, 1],
 * and guards direction math against vectors too short to point anywhere. Angle blending scales the
 * signed turn that DeltaAngle finds, then wraps the result into [0, 360).
 */
#include "platform/core/Interpolation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace gorvak {

namespace {

// Below this length a vector is taken to have no direction.
constexpr float kNoDirection = 1e-6f;

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

}  // namespace

float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }

glm::vec3 Lerp(const glm::vec3& from, const glm::vec3& to, float t) { return from + (to - from) * Clamp01(t); }

glm::quat Slerp(const glm::quat& from, const glm::quat& to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float DeltaAngle(float from, float to) {
  float delta = std::fmod(to - from, 360.0f);
  // fmod keeps the sign of the difference, so one correction is enough: 350 to 10 gives -340,
  // which becomes 20.
  if (delta > 180.0f) delta -= 360.0f;
  if (delta <= -180.0f) delta += 360.0f;
  return delta;
}

float LerpAngle(float from, float to, float t) {
  // From 350 to 10 at 0.75 this is 350 + 15 = 365, which wraps to 5.
  float angle = from + DeltaAngle(from, to) * Clamp01(t);
  angle = std::fmod(angle, 360.0f);
  if (angle < 0.0f) angle += 360.0f;
  // -0 and 360 read as the one angle 0.
  return angle >= 360.0f || angle == 0.0f ? 0.0f : angle;
}

glm::vec3 NormalizeOrZero(const glm::vec3& vector) {
  const float length = glm::length(vector);
  // Written as a negated test so that a NaN length also ends in zero.
  if (!(length > kNoDirection)) return glm::vec3(0.0f);
  return vector / length;
}

glm::quat LookRotationOr(const glm::vec3& forward, const glm::quat& current, const glm::vec3& up) {
  if (!(glm::length(forward) > kNoDirection)) return current;
  return LookRotation(forward, up);
}

}  // namespace gorvak
