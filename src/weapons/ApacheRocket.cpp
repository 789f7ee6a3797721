/*
 * Moves the rocket along its own up axis, tilting it slightly each update, and explodes it when
 * the ray ahead meets something.
 */
#include "weapons/ApacheRocket.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace gorvak {

namespace {

constexpr float kApacheRocketRayMargin = 0.1f;
constexpr float kPitchPerFrame = 0.15f;  // degrees

}  // namespace

void ApacheRocket::InitializeSpecific() {
  Rocket::InitializeSpecific();
  transform().Rotate(glm::vec3(0.0f, static_cast<float>(Random::Range(0, 360)), 0.0f));
}

void ApacheRocket::UpdateSpecific() {
  EnableTrailOnce();
  const float step = projectileData.speed * Time::deltaTime();
  // Tested before moving: at speed 50 and 0.02 s the step is 1.0 and the ray 1.1.
  if (CastAhead(projectileData.direction, step + kApacheRocketRayMargin)) {
    Explode();
    return;
  }
  transform().SetPosition(transform().position() + transform().up() * step);
  transform().Rotate(glm::vec3(kPitchPerFrame, 0.0f, 0.0f));
  AgeAndEnd();
}

}  // namespace gorvak
