// The navigation mesh the game builds for the shipped city when it loads: a
// path from one street corner to the far one exists and never passes
// through a building, and a point inside a building (a box or a stepped
// one, whose collider is a mesh) snaps to the street outside it.

#include <gtest/gtest.h>

#include <string>

#include "CityFixture.h"
#include "data/GameLayers.h"
#include "platform/core/GameObject.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/navigation/SceneNavigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"

namespace gorvak::test {
namespace {

class CityNavigationTest : public CityFixture {
 protected:
  void SetUp() override {
    StartEngine(false);
    LoadScene("Game");
    mesh_ = SceneNavigation::Of(world());
    ASSERT_TRUE(mesh_) << "the game's scene has a mesh once loaded";
    for (BoxCollider* box : world().FindComponents<BoxCollider>()) {
      if (box->gameObject().layer() == GameLayers::kBuildings && !box->isTrigger()) buildings_.push_back(box);
    }
    // The stepped buildings stand square to the streets: their bounds are
    // their foot.
    for (MeshCollider* mesh : world().FindComponents<MeshCollider>()) {
      if (mesh->gameObject().layer() == GameLayers::kBuildings && !mesh->isTrigger()) steppedBuildings_.push_back(mesh);
    }
    ASSERT_FALSE(buildings_.empty());
    ASSERT_FALSE(steppedBuildings_.empty());
  }

  // The building whose collider holds the point, or none.
  const Collider* BuildingAt(const glm::vec3& point) const {
    for (const BoxCollider* box : buildings_) {
      const glm::vec3 local = box->gameObject().transform().InverseTransformPoint(point) - box->center();
      const glm::vec3 half = box->size() * 0.5f;
      if (std::abs(local.x) < half.x && std::abs(local.z) < half.z && local.y < half.y) return box;
    }
    for (const MeshCollider* mesh : steppedBuildings_) {
      const ColliderBounds bounds = mesh->bounds();
      if (glm::all(glm::greaterThan(point, bounds.min())) && glm::all(glm::lessThan(point, bounds.max()))) return mesh;
    }
    return nullptr;
  }

  glm::vec3 MiddleOf(const Collider& building) const {
    const glm::vec3 centre = building.bounds().center;
    return {centre.x, 0.5f, centre.z};
  }

  const NavigationMesh* mesh_ = nullptr;
  std::vector<const BoxCollider*> buildings_;
  std::vector<const MeshCollider*> steppedBuildings_;
};

TEST_F(CityNavigationTest, APathFromCornerToCornerAvoidsEveryBuilding) {
  const std::vector<glm::vec3> path = mesh_->FindPath({-320.0f, 0.0f, -320.0f}, {320.0f, 0.0f, 320.0f});
  ASSERT_GE(path.size(), 2u);
  EXPECT_NEAR(path.back().x, 320.0f, 1.0f);
  EXPECT_NEAR(path.back().z, 320.0f, 1.0f);
  float walked = 0.0f;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) walked += glm::length(path[i + 1] - path[i]);
  // No longer than along the streets' grid, corner to corner.
  EXPECT_LT(walked, 1280.0f) << "a detour";
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const float length = glm::length(path[i + 1] - path[i]);
    const int steps = static_cast<int>(length / 0.25f) + 1;
    for (int step = 0; step <= steps; ++step) {
      const glm::vec3 p = path[i] + (path[i + 1] - path[i]) * (static_cast<float>(step) / static_cast<float>(steps));
      const Collider* inside = BuildingAt(p + glm::vec3(0.0f, 0.5f, 0.0f));
      ASSERT_EQ(inside, nullptr) << "through " << inside->gameObject().name() << " at " << p.x << ", " << p.z;
    }
  }
}

TEST_F(CityNavigationTest, APointInsideABuildingSnapsToTheStreetOutside) {
  const Collider* const samples[] = {buildings_.front(), steppedBuildings_.front()};
  for (const Collider* building : samples) {
    const glm::vec3 inside = MiddleOf(*building);
    ASSERT_EQ(BuildingAt(inside), building) << building->gameObject().name();
    const std::optional<glm::vec3> snapped = mesh_->NearestPoint(inside, 40.0f);
    ASSERT_TRUE(snapped) << building->gameObject().name();
    EXPECT_EQ(BuildingAt(*snapped + glm::vec3(0.0f, 0.5f, 0.0f)), nullptr) << building->gameObject().name();
    EXPECT_LT(std::abs(snapped->y - 0.2f), 0.5f) << "on the pavement round the block";
  }
}

}  // namespace
}  // namespace gorvak::test
