#pragma once

#include <array>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gorvak {

class GameObject;
class Rigidbody;
class Transform;

// What the helicopters' AI share: the hold of the body, the climb out, the
// points they move between, the check that the way to the next is clear,
// the legs between them and the turn of hull and guns onto the target.
namespace AircraftAI {

// The body the AI places by position: damped, upright and weightless.
void HoldForHover(Rigidbody* body);

// How the rotor spins up before the climb: by `step` a frame to `top`.
struct RotorSpinUp {
  float step;
  float top;
};

// One frame of the lift-off: the rotor spins up (the height to climb to
// follows the aircraft meanwhile), then the aircraft climbs to that height.
// True once it is there.
bool LiftOff(GameObject& root, Rigidbody* body, float& rotorSpeed, float& baseHeight, RotorSpinUp spin,
             float deltaTime);

// The five points round a hover position, in the order the AI visits them:
// the position itself, then 25 m to +x, +z, -x and -z.
std::array<glm::vec3, 5> MovingPositions(const glm::vec3& aCentre);

// Nothing of the shots' layers lies between the two points but the caster
// itself; a point it already stands on is clear.
bool PathIsClear(const GameObject& aCaster, const glm::vec3& aFrom, const glm::vec3& aTo);

// One frame of the climb: a quarter of the way to 25 m higher each second
// of frame time (6.25 m a second), never past the top.
glm::vec3 ClimbStep(const glm::vec3& aPosition, float aDeltaTime);

// One frame of a leg between two points, two seconds a leg: `legTime` runs
// from 0 to 1 on the way. True once the aircraft is within a metre of the
// end.
bool FlyLeg(GameObject& root, Rigidbody* body, const glm::vec3& start, const glm::vec3& end, float& legTime,
            float deltaTime);

// Where hull and guns turn to face the target.
struct AimGoals {
  glm::quat hull;
  glm::quat guns;
};

// One frame of the turn onto the target, by `blend` of the way: the hull
// heads for it, nose 30 degrees down, and the guns look along the hull's
// heading at the target's height (their direction's y kept from -0.3 to 0.7).
AimGoals TurnTowards(Transform& hull, Transform& guns, const glm::vec3& target, float blend);

// The angle in degrees between two turns.
float AngleBetween(const glm::quat& a, const glm::quat& b);

}  // namespace AircraftAI

}  // namespace gorvak
