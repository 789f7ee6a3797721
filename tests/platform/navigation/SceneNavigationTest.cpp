// The scene's navigation service: a load of a scene with rules gives it a
// mesh, built once; the next load replaces it (and while that load is under
// way there is none); a scene without ground, or without rules, has none.
// Mesh colliders count as boxes do: a flat one is ground, a convex one on
// another layer is a solid building.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/core/Behaviour.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/navigation/SceneNavigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"

namespace gorvak::test {
namespace {

constexpr int kGroundLayer = 0;
constexpr int kBuildingLayer = 13;

void AddBox(World& world, const std::string& name, int layer, const glm::vec3& center, const glm::vec3& size) {
  GameObject* object = world.CreateObject(name);
  object->SetLayer(layer);
  object->transform().SetPosition(center);
  object->AddComponent<BoxCollider>()->SetSize(size);
}

// A 40 m square of ground, its top at 0, around the point, with a 10 m
// building in its middle.
void BuildYard(World& world, const glm::vec3& middle) {
  AddBox(world, "Ground", kGroundLayer, middle + glm::vec3(0.0f, -0.1f, 0.0f), {40.0f, 0.2f, 40.0f});
  AddBox(world, "Building", kBuildingLayer, middle + glm::vec3(0.0f, 6.0f, 0.0f), {10.0f, 12.0f, 10.0f});
}

void AddMesh(World& world, const std::string& name, int layer, std::vector<glm::vec3> vertices,
             std::vector<std::uint32_t> triangles, bool convex) {
  GameObject* object = world.CreateObject(name);
  object->SetLayer(layer);
  auto* collider = object->AddComponent<MeshCollider>();
  collider->SetConvex(convex);
  collider->SetMesh(CollisionMesh::Make(std::move(vertices), std::move(triangles)));
}

// The yard again, of meshes: the ground one flat quad, the building a box
// made a convex mesh (a hull, as the city's stepped buildings are).
void BuildMeshYard(World& world) {
  AddMesh(world, "Ground", kGroundLayer, {{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}}, {0, 1, 2, 0, 2, 3},
          false);
  const float h = 5.0f, top = 12.0f;
  AddMesh(world, "Building", kBuildingLayer,
          {{-h, 0, -h}, {h, 0, -h}, {-h, top, -h}, {h, top, -h}, {-h, 0, h}, {h, 0, h}, {-h, top, h}, {h, top, h}},
          {0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6},
          true);
}

// Asks for the mesh while the scene around it is still being built.
class EarlyAsker : public Behaviour {
 public:
  std::optional<bool> sawMesh;

 protected:
  void Awake() override { sawMesh = SceneNavigation::Of(World::Current()) != nullptr; }
};

constexpr const char* kScenesWithRules[] = {"NavYard", "NavYardFar", "NavWalls", "NavMeshYard"};

class SceneNavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    navigation_ = &engine_.AddSystem(std::make_unique<SceneNavigation>());
    SceneNavigationRules rules;
    rules.walkableLayers = 1u << kGroundLayer;
    for (const char* scene : kScenesWithRules) SceneNavigation::SetSceneRules(scene, rules);
    SceneManager::Register("NavYard", [](World& world) { BuildYard(world, {0.0f, 0.0f, 0.0f}); });
    SceneManager::Register("NavYardFar", [](World& world) {
      world.CreateObject("Asker")->AddComponent<EarlyAsker>();
      BuildYard(world, {200.0f, 0.0f, 0.0f});
    });
    SceneManager::Register("NavWalls", [](World& world) {
      AddBox(world, "Building", kBuildingLayer, {0.0f, 6.0f, 0.0f}, {10.0f, 12.0f, 10.0f});
      // Ground on a layer the rules do not walk on is no ground.
      AddBox(world, "Roof", kBuildingLayer, {0.0f, -0.1f, 0.0f}, {40.0f, 0.2f, 40.0f});
    });
    SceneManager::Register("NavNoRules", [](World& world) { BuildYard(world, {0.0f, 0.0f, 0.0f}); });
    SceneManager::Register("NavMeshYard", BuildMeshYard);
  }
  void TearDown() override {
    for (const char* scene : kScenesWithRules) SceneNavigation::ClearSceneRules(scene);
  }
  void Load(const std::string& scene) {
    SceneManager::LoadScene(scene);
    engine_.Step();
  }
  const NavigationMesh* Mesh() { return SceneNavigation::Of(engine_.world()); }
  // Across the yard round its building, which nothing walks into.
  static void ExpectTheWayRoundTheBuilding() {
    const std::vector<glm::vec3> path = SceneNavigation::FindPath({-15.0f, 0.0f, 0.0f}, {15.0f, 0.0f, 0.0f});
    ASSERT_GE(path.size(), 3u) << "straight through would be two corners";
    EXPECT_NEAR(path.back().x, 15.0f, 0.5f);
    for (const glm::vec3& corner : path) EXPECT_GT(std::max(std::abs(corner.x), std::abs(corner.z)), 5.0f);
    EXPECT_FALSE(SceneNavigation::Walkable({-15.0f, 0.0f, 0.0f}, {15.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(SceneNavigation::Walkable({-15.0f, 0.0f, -12.0f}, {15.0f, 0.0f, -12.0f}));
    const std::optional<glm::vec3> snapped = SceneNavigation::NearestPoint({4.0f, 1.0f, 0.0f}, 8.0f);
    ASSERT_TRUE(snapped) << "the floor the building's walls close in is no ground";
    EXPECT_NEAR(snapped->x, 5.4f, 0.5f);
    EXPECT_NEAR(snapped->y, 0.0f, 0.3f);
  }

  Engine engine_;
  SceneNavigation* navigation_ = nullptr;
};

TEST_F(SceneNavigationTest, ASceneLoadBuildsItsMeshOnce) {
  EXPECT_FALSE(Mesh()) << "no scene, no mesh";
  Load("NavYard");
  ASSERT_TRUE(Mesh());
  ExpectTheWayRoundTheBuilding();
  for (int frame = 0; frame < 5; ++frame) engine_.Step();
  ASSERT_TRUE(Mesh());
  EXPECT_EQ(navigation_->buildCount(), 1);
}

TEST_F(SceneNavigationTest, MeshCollidersAreGroundAndBuildings) {
  Load("NavMeshYard");
  ASSERT_TRUE(Mesh());
  ExpectTheWayRoundTheBuilding();
}

TEST_F(SceneNavigationTest, TheNextLoadReplacesTheMesh) {
  Load("NavYard");
  ASSERT_TRUE(Mesh());
  Load("NavYardFar");
  const auto* asker = engine_.world().Find("Asker")->GetComponent<EarlyAsker>();
  ASSERT_TRUE(asker->sawMesh);
  EXPECT_FALSE(*asker->sawMesh) << "while the new scene is built, the old one's mesh is gone";
  ASSERT_TRUE(Mesh());
  EXPECT_FALSE(SceneNavigation::NearestPoint({-15.0f, 0.0f, 0.0f}, 2.0f)) << "the first yard is gone";
  EXPECT_TRUE(SceneNavigation::NearestPoint({185.0f, 0.0f, 0.0f}, 2.0f));
  EXPECT_EQ(navigation_->buildCount(), 2);
  // The same scene again is a new load: a new mesh.
  Load("NavYardFar");
  ASSERT_TRUE(Mesh());
  EXPECT_EQ(navigation_->buildCount(), 3);
}

TEST_F(SceneNavigationTest, ASceneWithoutGroundOrRulesHasNone) {
  for (const char* scene : {"NavWalls", "NavNoRules"}) {
    Load("NavYard");
    ASSERT_TRUE(Mesh());
    Load(scene);
    EXPECT_FALSE(Mesh()) << scene;
    EXPECT_TRUE(SceneNavigation::FindPath({-15.0f, 0.0f, 0.0f}, {15.0f, 0.0f, 0.0f}).empty()) << scene;
    EXPECT_FALSE(SceneNavigation::NearestPoint({-15.0f, 0.0f, 0.0f}, 2.0f)) << scene;
    EXPECT_FALSE(SceneNavigation::Walkable({-15.0f, 0.0f, -12.0f}, {15.0f, 0.0f, -12.0f})) << scene;
  }
  EXPECT_EQ(navigation_->buildCount(), 2) << "only the yards made meshes";
}

}  // namespace
}  // namespace gorvak::test
