// The shipped radar: every icon kind has its template on the layer Map and,
// with a pointer, its pointer sprite; every enemy, vehicle and pickup the
// game places has a kind, the hidden package none; the level's map lies
// where its camera sees the icons and the street plan, and the plan covers
// the city.

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "CityFixture.h"
#include "TestTempDir.h"
#include "data/Data.h"
#include "data/DicEntry.h"
#include "data/GameLayers.h"
#include "data/GenericFunctionsScript.h"
#include "interface/Map.h"
#include "interface/MapIconData.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "startup/GameState.h"

namespace gorvak::test {
namespace {

// Takes a path relative to the default assets folder, so the tests read the same texts the game
// ships with.
std::string Asset(const std::string& path) { return ReadTestFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/" + path); }

// Keeps the second word of lines whose first word is "sprite". Blank lines and lines of a single
// word fail the extraction and are passed over.
std::set<std::string> SpriteNames(const std::string& sheet) {
  std::set<std::string> names;
  std::istringstream in(Asset(sheet));
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string first, name;
    if (words >> first >> name && first == "sprite") names.insert(name);
  }
  return names;
}

// Starts the engine and fills the shared data but loads no scene; the test that looks at the
// level's map loads it itself.
class MapContentTest : public CityFixture {
 protected:
  void SetUp() override {
    StartEngine(false);
    Data::Get().Initialize(Asset("Texts/Globals.txt"), Asset("SharedData.txt"));
  }

  // Hands out a reference into the shared data, not a copy, so it must not be kept across another
  // Initialize.
  const DataDictionary& Set(const char* name) { return Data::Get().Shared->At(name).d(); }

  GameState gameState_;
};

TEST_F(MapContentTest, EveryKindHasItsTemplateOnTheMapLayerAndItsPointerSprite) {
  const std::set<std::string> sprites = SpriteNames("Sprites/Gorvak2MinimapIcons.txt");
  for (const auto& [kind, entry] : Set("MapIcons")) {
    SCOPED_TRACE(kind);
    MapIconData data;
    GenericFunctionsScript::ParseDictionaryToClass(entry->d(), data);
    // Looks for the keys in the entry itself, because the parsed struct has some value in each
    // field whether or not the text gave one.
    ASSERT_TRUE(entry->d().Contains("prefab") && entry->d().Contains("scale") && entry->d().Contains("minimapIcon"));
    EXPECT_GT(data.scale, 0.0f);
    const GameObject* icon = ResourceStore::LoadTemplate("Prefabs/2D/" + data.prefab + "_Prefab");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->layer(), GameLayers::kMap);
    // A part carries a layer of its own, so a root on the layer Map says nothing about its
    // children.
    for (const MeshRenderer* part : icon->GetComponentsInChildren<MeshRenderer>(true)) {
      EXPECT_EQ(part->gameObject().layer(), GameLayers::kMap) << part->gameObject().name();
    }
    // The sprite's name comes from the kind, not from the prefab: "Safe" needs "MinimapIconSafe".
    // Kinds without a pointer may go without one.
    if (data.minimapIcon) {
      EXPECT_TRUE(sprites.count("MinimapIcon" + kind)) << "no pointer sprite";
    }
  }
  EXPECT_NE(ResourceStore::LoadTemplate(Map::kDefaultIconPrefab), nullptr);
}

TEST_F(MapContentTest, WhatTheGamePlacesHasAKindAndTheHiddenPackageNone) {
  const DataDictionary& icons = Set("MapIcons");
  // These kinds are listed by hand; the loops further down take theirs from the shared data, so an
  // enemy, spawner or pickup added there without an icon kind fails here.
  for (const char* fixed : {"Target", "Safe", "Gorvak", "OutfitSign", "ParkingSign", "BeverageMachine", "ColdOne"}) {
    EXPECT_TRUE(icons.Contains(fixed)) << fixed;
  }
  for (const char* pointed : {"Target", "Safe", "OutfitSign", "ParkingSign"}) {
    EXPECT_TRUE(icons.At(pointed).d().At("minimapIcon").b()) << pointed;
  }
  for (const auto& [name, entry] : Set("Characters")) {
    // The hero is no enemy, and his kind is already checked in the fixed list.
    if (name != "Gorvak") {
      EXPECT_TRUE(icons.Contains(name)) << "enemy " << name;
    }
  }
  for (const auto& [name, entry] : Set("Spawners")) {
    // The icon belongs to what is placed, not to the set that places it: "SuitSquad" places
    // "EnemySuit", so "EnemySuit" needs the kind.
    const std::string subType = entry->d().At("subType").s();
    if (subType != "HiddenPackage") {
      EXPECT_TRUE(icons.Contains(subType)) << "spawned " << subType;
    }
  }
  for (const auto& [name, entry] : Set("PickUps")) {
    // Entries without a prefab are passed over and need no kind.
    if (entry->d().Contains("prefab") && name != "HiddenPackage") {
      EXPECT_TRUE(icons.Contains(name)) << name;
    }
  }
  // The loops merely skip the hidden package, so its absence needs a check of its own.
  EXPECT_FALSE(icons.Contains("HiddenPackage"));
}

TEST_F(MapContentTest, TheLevelsMapSeesItsIconsAndTheStreetPlanOverTheWholeCity) {
  LoadScene("Game");
  GameObject* map = world().Find("Map");
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->transform().position(), glm::vec3(0.0f, 500.0f, 0.0f));
  EXPECT_EQ(map->layer(), GameLayers::kMap);
  const GameObject* camera = map->Find("MapCamera");
  ASSERT_NE(camera, nullptr);
  const Camera* lens = camera->GetComponent<Camera>();
  ASSERT_NE(lens, nullptr);
  EXPECT_TRUE(lens->orthographic);
  EXPECT_FLOAT_EQ(lens->nearClipPlane, 1.0f);
  EXPECT_FLOAT_EQ(lens->farClipPlane, 400.0f);
  const GameObject* icons = map->Find("MapIcons");
  ASSERT_NE(icons, nullptr);
  // With the map at 500, this puts the icons' parent at a height of 300.
  EXPECT_EQ(icons->transform().localPosition(), glm::vec3(0.0f, -200.0f, 0.0f));
  EXPECT_EQ(icons->transform().localScale(), glm::vec3(1.0f));
  EXPECT_EQ(icons->transform().localEulerAngles(), glm::vec3(0.0f));
  // The icons (1 to 100 above their parent) and the plan lie inside the
  // camera's reach, looking down from the map's height.
  const float iconsBelow = -icons->transform().localPosition().y;
  // The topmost icon is the one nearest the camera: 200 below the map less 100 for the highest
  // icon leaves 100, well past the near plane at 1.
  EXPECT_GT(iconsBelow - Map::kMaxIconDepth, lens->nearClipPlane);
  const GameObject* plane = map->Find("MapPlane");
  ASSERT_NE(plane, nullptr);
  EXPECT_LT(-plane->transform().localPosition().y, lens->farClipPlane);
  // The plan must lie deeper than the icons' parent, or it would cover icons seen from above.
  EXPECT_GT(-plane->transform().localPosition().y, iconsBelow);
  // The plan: 720 m across, every part on the layer Map, flat.
  float west = 0, east = 0, south = 0, north = 0;
  int quads = 0;
  for (const MeshRenderer* part : plane->GetComponentsInChildren<MeshRenderer>(true)) {
    ++quads;
    EXPECT_EQ(part->gameObject().layer(), GameLayers::kMap) << part->gameObject().name();
    const glm::vec3 at = part->transform().localPosition();
    // A scale of 3.6 makes a quad 36 m across, so it reaches 18 m to either side of its position.
    const glm::vec3 half = part->transform().localScale() * 5.0f;  // the plane is 10 m across
    west = std::min(west, at.x - half.x);
    east = std::max(east, at.x + half.x);
    south = std::min(south, at.z - half.z);
    north = std::max(north, at.z + half.z);
  }
  // One big slab could meet the width checks as well; the count demands a plan drawn in pieces.
  EXPECT_GT(quads, 100);
  EXPECT_FLOAT_EQ(east - west, 720.0f);
  EXPECT_FLOAT_EQ(north - south, 720.0f);
  // The HUD's minimap, which the map hands its picture to.
  const Map* behaviour = map->GetComponent<Map>();
  ASSERT_NE(behaviour, nullptr);
  EXPECT_TRUE(behaviour->minimap);
}

}  // namespace
}  // namespace gorvak::test
