#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace gorvak {

// The city's streets as a driver knows them from the map: straight roads
// every 64 m both ways (x and z at multiples of 64) within its walls. A way
// along them keeps a wide hull in the middle of the road, clear of the
// corners of the blocks that a walker's way cuts.
namespace BotRoads {

constexpr float kSpacing = 64.0f;
// The outermost roads.
constexpr float kEdge = 320.0f;

// The point of the road grid nearest to the point.
glm::vec3 NearestRoadPoint(const glm::vec3& point);

// The corners of a way along the roads from one point to another: onto the
// nearest road, along it to the crossing that turns towards the goal, along
// that road, and off it to the goal's nearest road point.
std::vector<glm::vec3> Route(const glm::vec3& from, const glm::vec3& to);

}  // namespace BotRoads

}  // namespace gorvak
