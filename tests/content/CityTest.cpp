/*
 * Judges the loaded scene "Game" as a built city: its holders, the size and footing of its
 * buildings, its ground, surfaces and outer walls. The tests share nothing but the fixture, so
 * each one starts the engine and loads the scene before it looks anything up or casts a ray.
 * Authored data comes from names, transforms and mesh bounds, and is then set against what rays
 * hit in the physics world. MeshBounds serves the two building tests, while Blocks and Distinct
 * rebuild the street grid from the pavements for the ray sweep.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CityFixture.h"
#include "data/GameLayers.h"
#include "platform/core/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Bounds.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace gorvak::test {
namespace {

using CityTest = CityFixture;

TEST_F(CityTest, TheGameSceneHoldsEveryNamedHolder) {
  StartEngine(false);
  LoadScene("Game");
  std::vector<std::string> paths = {"Street",
                                    "Buildings",
                                    "Misc",
                                    "Landmarks",
                                    "PlayerUnitsMain",
                                    "PlayerUnits",
                                    "GorvakSpawnDefault",
                                    "OutfitSigns/OutfitSign",
                                    "ParkingSigns/ParkingSign",
                                    "Effects",
                                    "Pools",
                                    "SunLight",
                                    "Skybox_Prefab",
                                    "SkyboxCamera"};
  // Ten missions with five parts add 50 paths to the 14 above, for example
  // "Mission/Mission3/Units".
  for (int n = 1; n <= 10; ++n) {
    for (const char* part : {"Misc", "Units", "Traffic", "EnemySpawners", "HiddenPackage"}) {
      paths.push_back("Mission/Mission" + std::to_string(n) + "/" + part);
    }
  }
  for (const std::string& path : paths) {
    // The lookup must include inactive objects because missions and signs start switched off.
    // EXPECT lets one run report all missing paths, not just the first.
    EXPECT_NE(world().FindIncludingInactive(path), nullptr) << path;
  }
  // Shop signs and the missions wait to be switched on by set-up.
  EXPECT_FALSE(world().FindIncludingInactive("OutfitSigns/OutfitSign")->activeSelf());
  EXPECT_FALSE(world().FindIncludingInactive("ParkingSigns/ParkingSign")->activeSelf());
  EXPECT_FALSE(world().FindIncludingInactive("Mission/Mission1")->activeSelf());
}

// An object's mesh bounds in its own space, scaled: its size in metres.
Bounds MeshBounds(const GameObject& anObject) {
  const MeshFilter* filter = anObject.GetComponent<MeshFilter>();
  // An object without a mesh gives default bounds, so callers need no null check of their own.
  if (!filter || !filter->sharedMesh()) return Bounds{};
  const Bounds local = filter->sharedMesh()->bounds();
  const glm::vec3 scale = anObject.transform().localScale();
  // Scales component by component with the object's own scale; its rotation and its parents' scale
  // are left out. Adding a position to the result is therefore right only for parts that stand
  // unrotated under unscaled parents.
  return Bounds{local.center * scale, local.extents * scale};
}

TEST_F(CityTest, EveryBuildingIsItsOwnSolidObjectOfVariedSize) {
  StartEngine(false);
  LoadScene("Game");
  const GameObject* buildings = world().Find("Buildings");
  ASSERT_NE(buildings, nullptr);
  std::set<std::string> names;
  std::vector<float> heights;
  std::set<int> footprints;
  for (const auto& building : buildings->children()) {
    // insert reports false in second when the name is already in the set, which is how a duplicate
    // shows up.
    EXPECT_TRUE(names.insert(building->name()).second) << "two buildings named " << building->name();
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // "begins with Building".
    EXPECT_EQ(building->name().rfind("Building", 0), 0u) << building->name();
    EXPECT_EQ(building->layer(), GameLayers::kBuildings) << building->name();
    EXPECT_NE(building->GetComponent<MeshRenderer>(), nullptr) << building->name();
    EXPECT_NE(building->GetComponent<Collider>(), nullptr) << building->name();
    EXPECT_EQ(building->childCount(), 0u) << building->name() << ": a part of its own would break apart from it";
    EXPECT_EQ(building->transform().localScale(), glm::vec3(1.0f)) << building->name() << ": its mesh is in metres";
    const glm::vec3 size = MeshBounds(*building).size();
    heights.push_back(size.y);
    // Areas are sorted into steps of 25 square metres: 12 by 20 m is 240, which falls in step 9,
    // while 250 falls in step 10. Tiny differences in size therefore rarely count as variety.
    footprints.insert(static_cast<int>(size.x * size.z / 25.0f));
  }
  EXPECT_GE(buildings->childCount(), 200u);
  EXPECT_LE(*std::min_element(heights.begin(), heights.end()), 10.0f);
  EXPECT_GE(footprints.size(), 30u) << "footprints vary";
  // The landmarks stand apart from the buildings, never destroyed.
  const GameObject* landmarks = world().Find("Landmarks");
  ASSERT_NE(landmarks, nullptr);
  float highest = 0.0f;
  for (const auto& part : landmarks->children()) {
    EXPECT_EQ(part->layer(), GameLayers::kBuildings) << part->name();
    EXPECT_NE(part->GetComponent<Collider>(), nullptr) << part->name();
    // Takes the top of the highest part, not the sum of the parts: a part based at 80 m with a
    // mesh top of 30 m gives 110.
    highest = std::max(highest, part->transform().position().y + MeshBounds(*part).max().y);
  }
  EXPECT_GE(highest, 100.0f) << "a landmark towers over the city";
}

// Each building's name gives its height class, its foot stands on the
// ground and its shape is a mesh of its own.
TEST_F(CityTest, BuildingsAreNamedForTheirHeightAndStandOnTheirFoot) {
  StartEngine(false);
  LoadScene("Game");
  const GameObject* buildings = world().Find("Buildings");
  ASSERT_NE(buildings, nullptr);
  std::set<std::string> classes;
  for (const auto& building : buildings->children()) {
    const Bounds bounds = MeshBounds(*building);
    const float height = bounds.size().y;
    // Both limits belong to the middle class: 14.9 m is low, 15 m and 40 m are middle, 40.1 m is
    // tall.
    const std::string expected = height < 15.0f ? "BuildingLow_" : height <= 40.0f ? "BuildingMid_" : "BuildingTall_";
    EXPECT_EQ(building->name().rfind(expected, 0), 0u) << building->name() << " is " << height << " m high";
    // Collects the class worked out from the height, not the one in the name, so a wrong name
    // cannot stand in for a missing height class.
    classes.insert(expected);
    EXPECT_NEAR(bounds.min().y, 0.0f, 1e-3f) << building->name() << ": its pivot is at its foot";
    EXPECT_NEAR(bounds.center.x, 0.0f, 1e-2f) << building->name() << ": its pivot is in the middle of its foot";
    EXPECT_NEAR(bounds.center.z, 0.0f, 1e-2f) << building->name();
    RaycastHit ground;
    const glm::vec3 foot = building->transform().position();
    // The ray starts half a metre outside the mesh along x and 1 m above the foot: with a half
    // width of 8 m, 8.5 m from the pivot. It reaches 4 m below the foot, and the mask leaves out
    // the layer Buildings so a neighbour cannot pass for ground.
    ASSERT_TRUE(Physics::Raycast(foot + glm::vec3(bounds.extents.x + 0.5f, 1.0f, 0.0f), {0, -1, 0}, ground, 5.0f,
                                 Layers::Mask({"Default"})))
        << building->name();
    EXPECT_NEAR(ground.point.y, foot.y, 0.3f) << building->name() << ": its foot is on the ground";
  }
  EXPECT_EQ(classes.size(), 3u) << "low, middle and tall buildings";
}

// The blocks of the city from its pavements: centre and half size in x and z.
struct Block {
  float x, z, halfX, halfZ;
};

// Reads a piece's scale directly as its size in metres, so a pavement scaled 70 along x gives
// halfX 35. Positions are local to the street object.
std::vector<Block> Blocks(const GameObject& street) {
  std::vector<Block> blocks;
  for (const auto& piece : street.children()) {
    if (piece->name().rfind("Street_Pavement_", 0) != 0) continue;
    const glm::vec3 p = piece->transform().localPosition();
    const glm::vec3 s = piece->transform().localScale();
    blocks.push_back(Block{p.x, p.z, s.x / 2, s.z / 2});
  }
  return blocks;
}

// Every distinct value, in order.
std::vector<float> Distinct(std::vector<float> values) {
  // unique merges only neighbours in the list, so the values must be sorted first. Then -90, -89.8
  // and 0 become -90 and 0.
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end(), [](float a, float b) { return std::abs(a - b) < 0.5f; }),
               values.end());
  return values;
}

TEST_F(CityTest, ARayDownFromAnyStreetPointHitsTheGround) {
  StartEngine(false);
  LoadScene("Game");
  const GameObject* street = world().Find("Street");
  ASSERT_NE(street, nullptr);
  const std::vector<Block> blocks = Blocks(*street);
  // Fatal on purpose: the code below reads the first block and the first two columns without
  // further checks.
  ASSERT_GE(blocks.size(), 64u) << "at least 8 by 8 blocks";
  std::vector<float> xs, zs;
  for (const Block& b : blocks) {
    xs.push_back(b.x);
    zs.push_back(b.z);
  }
  xs = Distinct(xs);
  zs = Distinct(zs);
  ASSERT_GE(xs.size(), 8u);
  ASSERT_GE(zs.size(), 8u);
  // One half size and one spacing, both taken along x, stand for the whole grid in both
  // directions. The sweep therefore relies on equal, evenly spaced square blocks.
  const float half = blocks.front().halfX;
  const float pitch = xs[1] - xs[0];
  // Road centres: between neighbouring blocks, and beyond the outer ones.
  std::vector<float> roads;
  // Centres at 0 and 90 give a road at 45. Eight columns give seven such roads, and the two outer
  // ones below make nine.
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) roads.push_back((xs[i] + xs[i + 1]) / 2);
  roads.push_back(xs.front() - pitch / 2);
  roads.push_back(xs.back() + pitch / 2);
  // What the blocks leave free: a spacing of 90 with a half size of 35 leaves a road 20 m wide.
  const float laneSpan = pitch - 2 * half;
  const float from = xs.front() - pitch / 2, to = xs.back() + pitch / 2;
  int rays = 0;
  for (float road : roads) {
    // Stays half a metre off both kerbs. A 20 m road is sampled at -9.5, -4.5, 0.5 and 5.5; the
    // next step, 10.5, is past the limit.
    for (float lane = -laneSpan / 2 + 0.5f; lane <= laneSpan / 2 - 0.5f; lane += laneSpan / 4) {
      for (float along = from; along <= to; along += 7.3f) {
        // The same pair of numbers is used twice with x and z swapped, which covers the roads
        // running along z and those running along x.
        for (const glm::vec3 origin : {glm::vec3(road + lane, 3.0f, along), glm::vec3(along, 3.0f, road + lane)}) {
          RaycastHit hit;
          ASSERT_TRUE(Physics::Raycast(origin, {0, -1, 0}, hit, 10.0f, Layers::Mask({"Default", "Buildings"})))
              << "nothing below the street at " << origin.x << ", " << origin.z;
          EXPECT_NEAR(hit.point.y, 0.0f, 0.25f) << "at " << origin.x << ", " << origin.z;
          ++rays;
        }
      }
    }
  }
  // Guards the sweep itself: a wrong spacing could leave the loops nearly empty, and they would
  // then pass without testing anything.
  EXPECT_GT(rays, 1000);
  // The hero starts on solid ground too.
  const glm::vec3 spawn = world().Find("GorvakSpawnDefault")->transform().position();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(spawn + glm::vec3(0, 2, 0), {0, -1, 0}, hit, 10.0f));
  EXPECT_NEAR(hit.point.y, spawn.y, 0.05f);
}

TEST_F(CityTest, SurfacesHaveTheirPhysicMaterials) {
  StartEngine(false);
  LoadScene("Game");
  const auto surfaceBelow = [](const glm::vec3& point) -> std::string {
    RaycastHit hit;
    // A miss returns a word that matches no expected material, so the comparison fails readably
    // and the collider of an unfilled hit is never touched.
    if (!Physics::Raycast(point + glm::vec3(0, 3, 0), {0, -1, 0}, hit, 10.0f)) return "nothing";
    return hit.collider->material().name;
  };
  const glm::vec3 spawn = world().Find("GorvakSpawnDefault")->transform().position();
  EXPECT_EQ(surfaceBelow(spawn), "Concrete") << "the square";
  EXPECT_EQ(surfaceBelow(spawn - glm::vec3(0, 0, 16)), "Asphalt") << "the road south of it";
  const GameObject* park = nullptr;
  for (const auto& piece : world().Find("Street")->children()) {
    // Without a break the last matching piece wins; one park stands for them all.
    if (piece->name().rfind("Street_Park_", 0) == 0) park = piece.get();
  }
  ASSERT_NE(park, nullptr);
  EXPECT_EQ(surfaceBelow(park->transform().position() + glm::vec3(6, 0, 6)), "Grass");
}

TEST_F(CityTest, TheCityIsWalledInAndLandLiesBeyond) {
  StartEngine(false);
  LoadScene("Game");
  // From the middle outwards along both axes, a wall stops a body before the
  // ground ends.
  for (const glm::vec3 direction : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
    RaycastHit wall;
    // Starting 340 m out with a reach of 100 m, the ray demands a wall between 340 and 440 m from
    // the middle, and nothing nearer the centre can be taken for it.
    const glm::vec3 origin = glm::vec3(0, 1.0f, 0) + direction * 340.0f;
    ASSERT_TRUE(Physics::Raycast(origin, direction, wall, 100.0f)) << direction.x << "," << direction.z;
    RaycastHit ground;
    // Steps back half a metre from the wall so the downward ray starts inside the city; it begins
    // 2 m up and reaches 3 m below zero.
    EXPECT_TRUE(Physics::Raycast(wall.point - direction * 0.5f + glm::vec3(0, 1, 0), {0, -1, 0}, ground, 5.0f))
        << "ground reaches the wall";
    // Whatever flies over the wall still comes down on land.
    for (const float beyond : {5.0f, 200.0f, 900.0f}) {
      // The wall is hit at a height of 1 m, so this ray starts at 21 m and, 30 m long, finds land
      // down to -9 m.
      const glm::vec3 above = wall.point + direction * beyond + glm::vec3(0, 20, 0);
      EXPECT_TRUE(Physics::Raycast(above, {0, -1, 0}, ground, 30.0f)) << beyond << " m beyond the wall";
    }
  }
}

}  // namespace
}  // namespace gorvak::test
