/*
 * Solves the intercept of a shot with a target in straight, steady motion, and turns view
 * directions into look-axis input. LookToward splits both directions into heading and pitch, takes
 * the differences and scales each into axis units. The functions are stateless, so a caller closes
 * the remaining angle by calling again with the new forward.
 */
#include "bot/BotAim.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace gorvak {

namespace BotAim {

glm::vec3 LeadPoint(const glm::vec3& from, const glm::vec3& target, const glm::vec3& velocity, float speed) {
  if (speed <= 0.0f) return target;
  // The time t at which |target + velocity t - from| = speed t.
  const glm::vec3 offset = target - from;
  const float a = glm::dot(velocity, velocity) - speed * speed;
  const float b = 2.0f * glm::dot(offset, velocity);
  const float c = glm::dot(offset, offset);
  float t = 0.0f;
  // With target and shot equally fast the quadratic term vanishes, and dividing by 2a would blow
  // up; the linear equation remains.
  if (std::fabs(a) < 1e-6f) {
    if (std::fabs(b) < 1e-6f) return target;
    t = -c / b;
  } else {
    const float discriminant = b * b - 4.0f * a * c;
    if (discriminant < 0.0f) return target;
    const float root = std::sqrt(discriminant);
    const float t1 = (-b - root) / (2.0f * a);
    const float t2 = (-b + root) / (2.0f * a);
    // The earliest positive root wins. For a shot faster than the target, a is negative and the
    // roots differ in sign, so the larger is used.
    t = std::min(t1, t2) > 0.0f ? std::min(t1, t2) : std::max(t1, t2);
  }
  // Both roots negative means the meeting lies in the past. The negated test also catches NaN.
  if (!(t > 0.0f)) return target;
  return target + velocity * t;
}

float HeadingOf(const glm::vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

float PitchOf(const glm::vec3& direction) {
  const float across = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  return glm::degrees(std::atan2(direction.y, across));
}

float TurnBetween(float from, float to) {
  // fmod keeps the sign of the difference: from 350 to 10 gives -340, which the wrap below makes
  // +20.
  float turn = std::fmod(to - from, 360.0f);
  if (turn > 180.0f) turn -= 360.0f;
  if (turn < -180.0f) turn += 360.0f;
  return turn;
}

LookAxes LookToward(const glm::vec3& forward, const glm::vec3& wanted, float yawPerUnit, float pitchPerUnit, float gain,
                    float most) {
  LookAxes axes;
  if (glm::length(wanted) < 1e-6f) return axes;
  if (std::fabs(yawPerUnit) > 1e-6f) {
    const float turn = TurnBetween(HeadingOf(forward), HeadingOf(wanted));
    // A 20 degree turn at gain 0.5 and 2 degrees per unit gives 5 units, before the limit.
    axes.x = std::clamp(turn * gain / yawPerUnit, -most, most);
  }
  if (std::fabs(pitchPerUnit) > 1e-6f) {
    const float tilt = PitchOf(wanted) - PitchOf(forward);
    axes.y = std::clamp(tilt * gain / pitchPerUnit, -most, most);
  }
  return axes;
}

float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths < 1e-9f) return 180.0f;
  // Rounding can push the cosine just past 1, where acos gives NaN.
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

}  // namespace BotAim

}  // namespace gorvak
