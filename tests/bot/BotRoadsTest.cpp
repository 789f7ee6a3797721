#include "bot/BotRoads.h"

#include <cmath>

#include <gtest/gtest.h>

namespace gorvak {
namespace {

bool OnARoad(const glm::vec3& p) {
  const auto onLine = [](float v) {
    return std::abs(v - std::round(v / BotRoads::kSpacing) * BotRoads::kSpacing) < 0.01f;
  };
  return onLine(p.x) || onLine(p.z);
}

TEST(BotRoads, ThePointOfTheNearestRoad) {
  EXPECT_EQ(BotRoads::NearestRoadPoint({-177.0f, 0.3f, -124.0f}), glm::vec3(-177.0f, 0.3f, -128.0f));
  EXPECT_EQ(BotRoads::NearestRoadPoint({70.0f, 0.0f, -100.0f}), glm::vec3(64.0f, 0.0f, -100.0f));
  // Beyond the outermost road the way stays inside the walls.
  EXPECT_EQ(BotRoads::NearestRoadPoint({400.0f, 0.0f, 10.0f}), glm::vec3(320.0f, 0.0f, 10.0f));
}

struct RouteCase {
  glm::vec3 from;
  glm::vec3 to;
  std::size_t corners;
};

const RouteCase kRoutes[] = {
    {{-177, 0, -124}, {224, 0, -128}, 2},  // along one road: onto it, along it
    {{-177, 0, -124}, {128, 0, -224}, 3},  // an L: one turn at a crossing
    {{-190, 0, -100}, {130, 0, 60}, 5},    // two roads along z: across on one along x
    {{10, 0, 3}, {10, 0, 3}, 2},           // on the road beside it: off to it
};

TEST(BotRoads, WaysRunAlongTheRoadsAndTurnOnlyAtCrossings) {
  for (const RouteCase& c : kRoutes) {
    const std::vector<glm::vec3> route = BotRoads::Route(c.from, c.to);
    ASSERT_EQ(route.size(), c.corners) << c.to.x << " " << c.to.z;
    EXPECT_NEAR(route.back().x, c.to.x, 1e-4f);
    EXPECT_NEAR(route.back().z, c.to.z, 1e-4f);
    // Every leg but the last runs along a road: straight along x or z, on a line.
    for (std::size_t i = 0; i + 2 < route.size(); ++i) {
      const glm::vec3& a = route[i];
      const glm::vec3& b = route[i + 1];
      EXPECT_TRUE(OnARoad(a) && OnARoad(b)) << i;
      EXPECT_TRUE(std::abs(a.x - b.x) < 1e-3f || std::abs(a.z - b.z) < 1e-3f) << i;
    }
  }
}

}  // namespace
}  // namespace gorvak
