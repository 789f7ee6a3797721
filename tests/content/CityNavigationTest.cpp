// The navigation mesh of the shipped city: a path from one street corner to
// the far one exists and never passes through a building, and a point
// inside a building snaps to the street outside it.

#include <gtest/gtest.h>

#include <string>

#include "CityFixture.h"
#include "data/GameLayers.h"
#include "platform/core/GameObject.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/navigation/SceneGeometry.h"
#include "platform/physics/BoxCollider.h"

namespace gorvak::test {
namespace {

// Streets, parks and pavements lie on the default layer; a box thicker than
// this is a wall. The mesh covers the city inside its walls.
constexpr float kGroundThickness = 1.2f;

class CityNavigationTest : public CityFixture {
 protected:
  void SetUp() override {
    StartEngine(false);
    LoadScene("Game");
    NavigationSettings settings;
    settings.areaLow = {-352.0f, -352.0f};
    settings.areaHigh = {352.0f, 352.0f};
    const NavigationGeometry geometry = StaticSceneGeometry(
        engine->world(), [](int layer) { return layer == GameLayers::kDefault; }, kGroundThickness);
    std::string error;
    mesh_ = NavigationMesh::Build(geometry, settings, error);
    ASSERT_TRUE(mesh_) << error;
    for (BoxCollider* box : engine->world().FindComponents<BoxCollider>()) {
      if (box->gameObject().layer() == GameLayers::kBuildings && !box->isTrigger()) buildings_.push_back(box);
    }
    ASSERT_FALSE(buildings_.empty());
  }

  // The building whose box holds the point, or none.
  const BoxCollider* BuildingAt(const glm::vec3& point) const {
    for (const BoxCollider* box : buildings_) {
      const glm::vec3 local = box->gameObject().transform().InverseTransformPoint(point) - box->center();
      const glm::vec3 half = box->size() * 0.5f;
      if (std::abs(local.x) < half.x && std::abs(local.z) < half.z && local.y < half.y) return box;
    }
    return nullptr;
  }

  std::unique_ptr<NavigationMesh> mesh_;
  std::vector<const BoxCollider*> buildings_;
};

TEST_F(CityNavigationTest, APathFromCornerToCornerAvoidsEveryBuilding) {
  const std::vector<glm::vec3> path = mesh_->FindPath({-320.0f, 0.0f, -320.0f}, {320.0f, 0.0f, 320.0f});
  ASSERT_GE(path.size(), 2u);
  EXPECT_NEAR(path.back().x, 320.0f, 1.0f);
  EXPECT_NEAR(path.back().z, 320.0f, 1.0f);
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const float length = glm::length(path[i + 1] - path[i]);
    const int steps = static_cast<int>(length / 0.25f) + 1;
    for (int step = 0; step <= steps; ++step) {
      const glm::vec3 p = path[i] + (path[i + 1] - path[i]) * (static_cast<float>(step) / static_cast<float>(steps));
      const BoxCollider* inside = BuildingAt(p + glm::vec3(0.0f, 0.5f, 0.0f));
      ASSERT_EQ(inside, nullptr) << "through " << inside->gameObject().name() << " at " << p.x << ", " << p.z;
    }
  }
}

TEST_F(CityNavigationTest, APointInsideABuildingSnapsToTheStreetOutside) {
  const BoxCollider* building = buildings_.front();
  const glm::vec3 centre = building->gameObject().transform().TransformPoint(building->center());
  const glm::vec3 inside(centre.x, 0.5f, centre.z);
  ASSERT_NE(BuildingAt(inside), nullptr);
  const std::optional<glm::vec3> snapped = mesh_->NearestPoint(inside, 40.0f);
  ASSERT_TRUE(snapped);
  EXPECT_EQ(BuildingAt(*snapped + glm::vec3(0.0f, 0.5f, 0.0f)), nullptr);
  EXPECT_LT(std::abs(snapped->y - 0.2f), 0.5f);  // on the pavement round the block
}

}  // namespace
}  // namespace gorvak::test
