#include "vehicles/AircraftAI.h"

#include "platform/core/Interpolation.h"
#include "platform/physics/RaycastHit.h"
#include "vehicles/AircraftFittings.h"

namespace gorvak::AircraftAI {

namespace {

constexpr float kCircleStep = 25.0f;
constexpr float kClimbReach = 25.0f;
constexpr float kClimbRate = 0.25f;

}  // namespace

std::array<glm::vec3, 5> MovingPositions(const glm::vec3& aCentre) {
  return {aCentre, aCentre + glm::vec3(kCircleStep, 0, 0), aCentre + glm::vec3(0, 0, kCircleStep),
          aCentre + glm::vec3(-kCircleStep, 0, 0), aCentre + glm::vec3(0, 0, -kCircleStep)};
}

bool PathIsClear(const GameObject& aCaster, const glm::vec3& aFrom, const glm::vec3& aTo) {
  const glm::vec3 direction = NormalizeOrZero(aTo - aFrom);
  if (direction == glm::vec3(0.0f)) return true;
  RaycastHit hit;
  return !AircraftFittings::AimRay(aCaster, aFrom, direction, glm::distance(aFrom, aTo), hit);
}

glm::vec3 ClimbStep(const glm::vec3& aPosition, float aDeltaTime) {
  return Lerp(aPosition, aPosition + glm::vec3(0.0f, kClimbReach, 0.0f), aDeltaTime * kClimbRate);
}

}  // namespace gorvak::AircraftAI
