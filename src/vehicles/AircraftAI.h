#pragma once

#include <array>

#include <glm/glm.hpp>

namespace gorvak {

class GameObject;

// What the helicopters' AI share: the points they move between, the
// check that the way to the next is clear and the climb-out step.
namespace AircraftAI {

// The five points round a hover position, in the order the AI visits them:
// the position itself, then 25 m to +x, +z, -x and -z.
std::array<glm::vec3, 5> MovingPositions(const glm::vec3& aCentre);

// Nothing of the shots' layers lies between the two points but the caster
// itself; a point it already stands on is clear.
bool PathIsClear(const GameObject& aCaster, const glm::vec3& aFrom, const glm::vec3& aTo);

// One frame of the climb: a quarter of the way to 25 m higher each second
// of frame time (6.25 m a second), never past the top.
glm::vec3 ClimbStep(const glm::vec3& aPosition, float aDeltaTime);

}  // namespace AircraftAI

}  // namespace gorvak
