#pragma once

#include <glm/vec3.hpp>

namespace gorvak {

// Aiming through the look axes: where to aim at a moving figure, and how far
// to push "Mouse X" and "Mouse Y" this frame to bring the view onto it.
namespace BotAim {

// The point to aim at so a shot leaving `from` at `speed` metres per second
// meets a figure at `target` moving at `velocity`; the figure itself when
// the shot is that fast it needs no lead (speed 0 or below: hitscan) or
// can never catch it.
glm::vec3 LeadPoint(const glm::vec3& from, const glm::vec3& target, const glm::vec3& velocity, float speed);

// Heading (degrees, from +z towards +x) and pitch (degrees, up positive) of a
// direction.
float HeadingOf(const glm::vec3& direction);
float PitchOf(const glm::vec3& direction);
// The turn from one heading to another along the shorter arc, -180 to 180.
float TurnBetween(float from, float to);

struct LookAxes {
  float x = 0.0f;  // "Mouse X"
  float y = 0.0f;  // "Mouse Y"
};
// The look input that turns a view looking along `forward` towards
// `wanted`, taking the share `gain` of the remaining angle this frame, at
// most `most` units an axis. A unit of an axis turns the view by
// yawPerUnit (pitchPerUnit) degrees; an axis that does not turn it stays 0.
LookAxes LookToward(const glm::vec3& forward, const glm::vec3& wanted, float yawPerUnit, float pitchPerUnit, float gain,
                    float most);

// Degrees between the two directions.
float AngleBetween(const glm::vec3& a, const glm::vec3& b);

}  // namespace BotAim

}  // namespace gorvak
