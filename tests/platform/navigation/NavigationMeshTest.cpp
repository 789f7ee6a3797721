// Small grounds with a building and a walled courtyard: paths go around the
// building, none leads into the courtyard, and a point inside the building
// snaps to the ground outside it.

#include <gtest/gtest.h>

#include <string>

#include "platform/navigation/NavigationMesh.h"

namespace gorvak::test {
namespace {

// A 60 m square of ground (a slab 0.2 m thick, its top at 0), a 10 m
// building in the middle and, in one corner, a courtyard walled on all four
// sides.
constexpr glm::vec3 kBuildingLow(-5.0f, 0.0f, -5.0f);
constexpr glm::vec3 kBuildingHigh(5.0f, 12.0f, 5.0f);
constexpr glm::vec3 kCourtyard(20.0f, 0.0f, 20.0f);

NavigationGeometry Ground() {
  NavigationGeometry geometry;
  geometry.AddBox({-30.0f, -0.2f, -30.0f}, {30.0f, 0.0f, 30.0f}, true);
  geometry.AddBox(kBuildingLow, kBuildingHigh, false);
  // Walls 0.5 m thick and 4 m high around a 6 m yard.
  const float inner = 3.0f, outer = 3.5f, high = 4.0f;
  const glm::vec3 c = kCourtyard;
  geometry.AddBox({c.x - outer, 0.0f, c.z - outer}, {c.x + outer, high, c.z - inner}, false);
  geometry.AddBox({c.x - outer, 0.0f, c.z + inner}, {c.x + outer, high, c.z + outer}, false);
  geometry.AddBox({c.x - outer, 0.0f, c.z - inner}, {c.x - inner, high, c.z + inner}, false);
  geometry.AddBox({c.x + inner, 0.0f, c.z - inner}, {c.x + outer, high, c.z + inner}, false);
  return geometry;
}

class NavigationMeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mesh_ = NavigationMesh::Build(Ground(), NavigationSettings{}, error_);
    ASSERT_TRUE(mesh_) << error_;
  }
  std::string error_;
  std::unique_ptr<NavigationMesh> mesh_;
};

bool InsideBuilding(const glm::vec3& p) {
  return p.x > kBuildingLow.x && p.x < kBuildingHigh.x && p.z > kBuildingLow.z && p.z < kBuildingHigh.z;
}

TEST_F(NavigationMeshTest, APathAcrossGoesAroundTheBuilding) {
  const std::vector<glm::vec3> path = mesh_->FindPath({-15.0f, 0.0f, 0.0f}, {15.0f, 0.0f, 0.0f});
  ASSERT_GE(path.size(), 3u);  // straight through would be two corners
  EXPECT_NEAR(path.front().x, -15.0f, 0.5f);
  EXPECT_NEAR(path.back().x, 15.0f, 0.5f);
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    for (int step = 0; step <= 20; ++step) {
      const glm::vec3 p = path[i] + (path[i + 1] - path[i]) * (static_cast<float>(step) / 20.0f);
      EXPECT_FALSE(InsideBuilding(p)) << "corner " << i << " step " << step << " at " << p.x << ", " << p.z;
    }
  }
  EXPECT_FALSE(mesh_->Walkable({-15.0f, 0.0f, 0.0f}, {15.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(mesh_->Walkable({-15.0f, 0.0f, -10.0f}, {15.0f, 0.0f, -10.0f}));
}

TEST_F(NavigationMeshTest, NoPathLeadsIntoAClosedCourtyard) {
  EXPECT_TRUE(mesh_->FindPath({-15.0f, 0.0f, 0.0f}, kCourtyard).empty());
  EXPECT_FALSE(mesh_->FindPath({-15.0f, 0.0f, 0.0f}, {-15.0f, 0.0f, 20.0f}).empty());
}

TEST_F(NavigationMeshTest, APointInsideTheBuildingSnapsToTheGroundOutside) {
  const std::optional<glm::vec3> snapped = mesh_->NearestPoint({4.0f, 1.0f, 0.5f}, 8.0f);
  ASSERT_TRUE(snapped);
  EXPECT_FALSE(InsideBuilding(*snapped));
  EXPECT_NEAR(snapped->y, 0.0f, 0.3f);
  EXPECT_NEAR(snapped->x, 5.4f, 0.5f);  // the nearest side, a radius off the wall
  EXPECT_NEAR(snapped->z, 0.5f, 0.5f);
  EXPECT_FALSE(mesh_->NearestPoint({0.0f, 50.0f, 0.0f}, 2.0f));
}

TEST(NavigationMeshBuildTest, NothingToWalkOnIsRefused) {
  std::string error;
  NavigationGeometry walls;
  walls.AddBox({0.0f, 0.0f, 0.0f}, {10.0f, 5.0f, 10.0f}, false);
  EXPECT_FALSE(NavigationMesh::Build(walls, NavigationSettings{}, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(NavigationMesh::Build(NavigationGeometry{}, NavigationSettings{}, error));
  EXPECT_EQ(error, "no triangles to walk on");
}

}  // namespace
}  // namespace gorvak::test
