/*
 * Plans a drive on a square grid of roads by snapping both ends to their nearest road and joining
 * them with right-angled turns. Which way each end's road runs decides the number of corners
 * between them: two, one, or none when both lie on the same road. The grid is pure arithmetic on
 * the spacing and edge constants, with no map lookup.
 */
#include "bot/BotRoads.h"

#include <algorithm>
#include <cmath>

namespace gorvak::BotRoads {

namespace {

// 100 / 64 rounds to 2, giving the road at 128; values past the outermost road are clamped to it.
float NearestLine(float value) { return std::clamp(std::round(value / kSpacing) * kSpacing, -kEdge, kEdge); }

glm::vec3 OnRoadAlongZPoint(const glm::vec3& p) { return {NearestLine(p.x), p.y, std::clamp(p.z, -kEdge, kEdge)}; }
glm::vec3 OnRoadAlongXPoint(const glm::vec3& p) { return {std::clamp(p.x, -kEdge, kEdge), p.y, NearestLine(p.z)}; }

float Across(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Whether the point's nearest road runs along z (a road at x = 64 k).
bool OnRoadAlongZ(const glm::vec3& point) {
  // At x 70, z 100 the road x = 64 is 6 m away and z = 128 is 28 m away, so it runs along z. A
  // tie, as at a crossing, also goes to z.
  return Across(point, OnRoadAlongZPoint(point)) <= Across(point, OnRoadAlongXPoint(point));
}

}  // namespace

glm::vec3 NearestRoadPoint(const glm::vec3& point) {
  return OnRoadAlongZ(point) ? OnRoadAlongZPoint(point) : OnRoadAlongXPoint(point);
}

std::vector<glm::vec3> Route(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 start = NearestRoadPoint(from);
  const glm::vec3 end = NearestRoadPoint(to);
  const bool startAlongZ = OnRoadAlongZ(from);
  const bool endAlongZ = OnRoadAlongZ(to);
  std::vector<glm::vec3> corners = {start};
  if (startAlongZ && endAlongZ) {
    // Two roads along z: across on the road along x nearest the goal.
    if (start.x != end.x) {
      // From (64, 10) to (192, 100) in x and z, the crossing is z = 128, so the way turns at (64,
      // 128) and (192, 128).
      const float crossing = NearestLine(end.z);
      corners.push_back({start.x, start.y, crossing});
      corners.push_back({end.x, end.y, crossing});
    }
  } else if (!startAlongZ && !endAlongZ) {
    // Exact comparison works because both values come from NearestLine, which gives the same
    // number for the same road.
    if (start.z != end.z) {
      const float crossing = NearestLine(end.x);
      corners.push_back({crossing, start.y, start.z});
      corners.push_back({crossing, end.y, end.z});
    }
  } else if (startAlongZ) {
    // Roads of different directions meet at one crossing: x from the road along z, z from the road
    // along x.
    corners.push_back({start.x, start.y, end.z});
  } else {
    corners.push_back({end.x, start.y, start.z});
  }
  corners.push_back(end);
  // The goal itself may lie off the grid, so the last leg leaves the road.
  corners.push_back(to);
  // Corners on top of each other are one.
  corners.erase(std::unique(corners.begin(), corners.end(),
                            [](const glm::vec3& a, const glm::vec3& b) {
                              // Only neighbours are compared and the first is kept, so a goal
                              // within half a metre of its road point on both axes gives way to
                              // that point.
                              return std::abs(a.x - b.x) < 0.5f && std::abs(a.z - b.z) < 0.5f;
                            }),
                corners.end());
  return corners;
}

}  // namespace gorvak::BotRoads
