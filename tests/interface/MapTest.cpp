/*
 * Runs the radar in MapFixture's headless world and checks icons, edge pointers, the radar camera
 * and the counts in the report. A test builds the map, usually with a hero already standing, and
 * asks CreateMapIcon for an icon; kinds marked for the minimap also get a pointer on its rim. The
 * mission target and the bought items must be set before that call, because they decide the kind.
 * Positions are read after Run, since icons and pointers are placed as frames pass, and a new icon
 * needs a second frame.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MapFixture.h"
#include "characters/Gorvak.h"
#include "interface/MapReport.h"
#include "platform/core/Log.h"
#include "platform/ui/UiImage.h"
#include "vehicles/Vehicle.h"

namespace gorvak::test {
namespace {

constexpr float kTolerance = 1e-3f;

// Which icon a thing gets ----------------------------------------------------

struct KindRow {
  // Becomes the end of the test's name, so it must be unique in its table and hold no spaces or
  // punctuation.
  const char* name;
  const char* target;
  const char* type;
  bool vehicle;                     // the thing is in the vehicle registry
  std::vector<std::string> bought;  // shop items owned
  const char* kind;                 // empty: no icon at all
};

class IconKinds : public MapFixture, public ::testing::WithParamInterface<KindRow> {};

TEST_P(IconKinds, FollowTheMissionTheShopAndTheData) {
  const KindRow& row = GetParam();
  Map* map = BuildMap();
  // Set after the map has woken with the fixture's "Enemy", so the target has to be read when the
  // icon is made, not when the map starts.
  SetMissionTarget(row.target);
  GameData::Get().boughtShopItems = row.bought;
  GameObject* thing = AddThing("Thing", glm::vec3(5.0f, 0.0f, 5.0f));
  if (row.vehicle) thing->AddComponent<Vehicle>();
  const std::size_t before = Icons().size();
  GameObject* icon = map->CreateMapIcon(*thing, row.type);
  if (std::string(row.kind).empty()) {
    EXPECT_EQ(icon, nullptr);
    EXPECT_EQ(Icons().size(), before);
    return;
  }
  ASSERT_NE(icon, nullptr);
  // The object is named after the type asked for, even where the kind became another: a
  // TrafficTaxi shown as Target is still "TrafficTaxiMapIcon".
  EXPECT_EQ(icon->name(), std::string(row.type) + "MapIcon");
  EXPECT_EQ(icon->GetComponent<MapIcon>()->kind, row.kind);
  EXPECT_EQ(icon->layer(), map->mapLayer);
  EXPECT_EQ(icon->parent(), map->mapIconsTransform.get());
}

// The mission is asked first: on "Traffic" a taxi becomes a Target but a traffic light and an
// enemy do not, on "Unit" being a registered vehicle counts and the type name does not, and on
// "Enemy" the enemy does. Then the shop: ShopItem8 turns SafeSmall into Safe, and without it
// SafeSmall uses its own entry, while SafeBig has none and gets no icon. The beverage machine
// needs ShopItem11 although its entry exists. A type without an entry gets no icon.
INSTANTIATE_TEST_SUITE_P(
    Map, IconKinds,
    ::testing::Values(
        KindRow{"TrafficLightKeepsItsKind", "Traffic", "TrafficLight", false, {}, "TrafficLight"},
        KindRow{"TrafficTaxiIsATarget", "Traffic", "TrafficTaxi", false, {}, "Target"},
        KindRow{"TaxiOnAnEnemyMission", "Enemy", "TrafficTaxi", false, {}, "TrafficTaxi"},
        KindRow{"AnyVehicleOnAUnitMission", "Unit", "Crate", true, {}, "Target"},
        KindRow{"NoVehicleOnAUnitMission", "Unit", "Crate", false, {}, "Crate"},
        KindRow{"EveryEnemyOnAnEnemyMission", "Enemy", "EnemySuit", false, {}, "Target"},
        KindRow{"TheTargetTypeItself", "EnemySuit", "EnemySuit", false, {}, "Target"},
        KindRow{"EnemyOnATrafficMission", "Traffic", "EnemySuit", false, {}, "EnemySuit"},
        KindRow{"SafeShownWithTheItem", "Enemy", "SafeSmall", false, {"ShopItem8"}, "Safe"},
        KindRow{"SafeOwnKindWithoutTheItem", "Enemy", "SafeSmall", false, {}, "SafeSmall"},
        KindRow{"SafeWithoutEntryOrItem", "Enemy", "SafeBig", false, {}, ""},
        KindRow{"BeverageMachineHiddenWithoutTheItem", "Enemy", "BeverageMachine", false, {"ShopItem8"}, ""},
        KindRow{
            "BeverageMachineShownWithTheItem", "Enemy", "BeverageMachine", false, {"ShopItem11"}, "BeverageMachine"},
        KindRow{"ColdOneHiddenWithoutTheItem", "Enemy", "ColdOne", false, {}, ""},
        KindRow{"NoEntry", "Enemy", "Lamp", false, {}, ""}, KindRow{"NoneIsNoKind", "Enemy", "None", false, {}, ""}),
    [](const ::testing::TestParamInfo<KindRow>& info) { return std::string(info.param.name); });

TEST_F(MapFixture, AKindWhoseTemplateIsMissingIsLoggedAndMakesNothing) {
  Map* map = BuildMap();
  GameObject* thing = AddThing("Thing", glm::vec3(0.0f));
  LogCapture log;
  EXPECT_EQ(map->CreateMapIcon(*thing, "Broken"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Map] Loading BundleAssets/Shared/Prefabs/2D/Nowhere_Prefab failed!!!"));
  // A failed icon uses up no height, so the next one made still gets the first.
  EXPECT_FLOAT_EQ(map->mapIconDepth, 0.0f);
  EXPECT_TRUE(Icons().empty());
}

TEST_F(MapFixture, AnEntryOfTheWrongKindIsLoggedAndMakesNothing) {
  Map* map = BuildMap();
  GameObject* thing = AddThing("Thing", glm::vec3(0.0f));
  LogCapture log;
  // The entry differs from Crate's in its scale alone, written 5 and not 5.0. A number without a
  // decimal point does not pass as the scale.
  EXPECT_EQ(map->CreateMapIcon(*thing, "WrongKind"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Map] MapIcons/WrongKind: "));
  EXPECT_TRUE(Icons().empty());
  EXPECT_NE(map->CreateMapIcon(*thing, "Crate"), nullptr) << "the next icon is made as ever";
}

// Heights ------------------------------------------------------------------

TEST_F(MapFixture, TheNinetyNinthIconLiesAtNinetyNineAndTheHundredthStartsAgainAtOne) {
  Map* map = BuildMap();
  GameObject* thing = AddThing("Thing", glm::vec3(3.0f, 0.0f, 4.0f));
  std::vector<GameObject*> made;
  // There is no hero and so no arrow, and the crates get the heights in order: index 0 gets 1,
  // index 98 gets 99, and index 99 starts again at 1.
  for (int i = 0; i < 100; ++i) made.push_back(map->CreateMapIcon(*thing, "Crate"));
  Run(2);
  EXPECT_FLOAT_EQ(made[0]->transform().localPosition().y, 1.0f);
  EXPECT_FLOAT_EQ(made[98]->transform().localPosition().y, 99.0f);
  EXPECT_FLOAT_EQ(made[99]->transform().localPosition().y, 1.0f);
  // Each keeps its height as it follows its object, and takes the kind's size.
  EXPECT_FLOAT_EQ(made[98]->transform().localPosition().x, 3.0f);
  EXPECT_FLOAT_EQ(made[98]->transform().localPosition().z, 4.0f);
  // The scale of 5.0 from the Crate entry applies to x and z only; the icon lies flat and its
  // height stays 1.
  EXPECT_EQ(made[98]->transform().localScale(), glm::vec3(5.0f, 1.0f, 5.0f));
}

// Edge pointers ------------------------------------------------------------

struct ReachRow {
  const char* name;
  bool driving;
  float distance;
  bool shown;
};

class PointerReach : public MapFixture, public ::testing::WithParamInterface<ReachRow> {};

TEST_P(PointerReach, ShowsOnlyBeyondTheRadar) {
  const ReachRow& row = GetParam();
  MapHero* hero = AddHero(glm::vec3(10.0f, 0.0f, 20.0f), 30.0f);
  // The car stands where the hero does, so the row's distance holds from either of them and only
  // the range changes.
  if (row.driving) hero->vehicle = AddThing("Car", glm::vec3(10.0f, 0.5f, 20.0f));
  Map* map = BuildMap();
  // The 3 m of height cannot tip a row: even counted in, 69 m comes to about 69.07, still short of
  // 70.
  GameObject* target = AddThing("Far", glm::vec3(10.0f + row.distance, 3.0f, 20.0f));
  map->CreateMapIcon(*target, "EnemySuit");  // a target on an enemy mission: with a pointer
  Run(2);
  const std::vector<MinimapIcon*> pointers = Pointers();
  ASSERT_EQ(pointers.size(), 1u);
  // The pointer is named after the kind, unlike the icon. EnemySuit's own entry has
  // minimapIcon:false; the pointer is there because the mission made the kind Target, whose entry
  // has it true.
  EXPECT_EQ(pointers[0]->gameObject().name(), "TargetMinimapIcon");
  EXPECT_FLOAT_EQ(map->mapCameraSize, row.driving ? 140.0f : 70.0f);
  EXPECT_EQ(pointers[0]->shown(), row.shown) << row.distance << " m away";
  EXPECT_EQ(minimap_->ShownPointerCount(), row.shown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Map, PointerReach,
                         ::testing::Values(ReachRow{"OnFoot69", false, 69.0f, false},
                                           ReachRow{"OnFoot71", false, 71.0f, true},
                                           ReachRow{"Driving139", true, 139.0f, false},
                                           ReachRow{"Driving141", true, 141.0f, true}),
                         [](const ::testing::TestParamInfo<ReachRow>& info) { return std::string(info.param.name); });

// Where a pointer's picture ends up on the radar, from its centre.
glm::vec2 PictureOnRadar(const MinimapIcon& pointer) {
  // The third column of a 2D transform matrix is its translation, so it gives the place of the
  // rectangle's origin on the canvas. Taking away the place of the pointer's own centre leaves the
  // offset on the radar, wherever the minimap itself stands.
  const auto* rect = pointer.image->gameObject().GetComponent<RectTransform>();
  const auto* centre = pointer.gameObject().GetComponent<RectTransform>();
  const glm::mat3 toCanvas = rect->LocalToCanvas();
  const glm::mat3 centreToCanvas = centre->LocalToCanvas();
  return glm::vec2(toCanvas[2]) - glm::vec2(centreToCanvas[2]);
}

struct AimRow {
  const char* name;
  float heroYaw;
  glm::vec3 offset;   // from the hero to the item
  glm::vec2 onRadar;  // where the picture sits, 98 px out
};

class PointerAim : public MapFixture, public ::testing::WithParamInterface<AimRow> {};

TEST_P(PointerAim, SitsOnTheRimTowardTheItemAsTheHeroFacesIt) {
  const AimRow& row = GetParam();
  // The hero stands away from the origin, so a direction measured from the world's centre instead
  // of from him would miss the expected places.
  AddHero(glm::vec3(-30.0f, 0.0f, 40.0f), row.heroYaw);
  Map* map = BuildMap();
  GameObject* item = AddThing("Far", glm::vec3(-30.0f, 0.0f, 40.0f) + row.offset);
  map->CreateMapIcon(*item, "EnemySuit");
  Run(2);
  ASSERT_EQ(Pointers().size(), 1u);
  const glm::vec2 at = PictureOnRadar(*Pointers()[0]);
  EXPECT_NEAR(at.x, row.onRadar.x, 0.05f);
  EXPECT_NEAR(at.y, row.onRadar.y, 0.05f);
}

// North is +z and east is +x, and the items lie 200 m off, well beyond the 70 m seen on foot. The
// angle on the radar is the item's bearing less the hero's yaw. For NorthFacingEast that is 0 - 90
// = -90 degrees, and 98 * (sin, cos) of it gives (-98, 0), the left rim.
INSTANTIATE_TEST_SUITE_P(Map, PointerAim,
                         ::testing::Values(AimRow{"AheadFacingNorth", 0.0f, {0, 0, 200}, {0, 98}},
                                           AimRow{"EastFacingNorth", 0.0f, {200, 0, 0}, {98, 0}},
                                           AimRow{"WestFacingNorth", 0.0f, {-200, 0, 0}, {-98, 0}},
                                           AimRow{"BehindFacingNorth", 0.0f, {0, 0, -200}, {0, -98}},
                                           // Facing east, north lies to his left and east ahead.
                                           AimRow{"NorthFacingEast", 90.0f, {0, 0, 200}, {-98, 0}},
                                           AimRow{"EastFacingEast", 90.0f, {200, 0, 0}, {0, 98}}),
                         [](const ::testing::TestParamInfo<AimRow>& info) { return std::string(info.param.name); });

TEST_F(MapFixture, TheNorthPointerShowsNorthAsTheHeroTurns) {
  MapHero* hero = AddHero(glm::vec3(0.0f), 0.0f);
  BuildMap();
  Run(1);
  ASSERT_NE(NorthPointer(), nullptr);
  glm::vec2 at = PictureOnRadar(*NorthPointer());
  // The fixture hangs this picture at (-98, 0), so its parent has to turn by the hero's yaw less
  // 90 degrees. At yaw 0 a quarter turn clockwise brings it to (0, 98), the top; at yaw 90 no turn
  // is left and it stays at the left.
  EXPECT_NEAR(at.x, 0.0f, 0.05f);
  EXPECT_NEAR(at.y, 98.0f, 0.05f);
  hero->transform().SetLocalEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
  Run(1);
  at = PictureOnRadar(*NorthPointer());
  EXPECT_NEAR(at.x, -98.0f, 0.05f);
  EXPECT_NEAR(at.y, 0.0f, 0.05f);
  EXPECT_TRUE(NorthPointer()->shown());
  EXPECT_EQ(minimap_->ShownPointerCount(), 0);  // the north pointer is not counted
}

// Icons and pointers go with their objects ----------------------------------

TEST_F(MapFixture, IconAndPointerAreGoneTheFrameAfterTheirObject) {
  AddHero(glm::vec3(0.0f));
  Map* map = BuildMap();
  GameObject* enemy = AddThing("Enemy", glm::vec3(0.0f, 0.0f, 150.0f));
  map->CreateMapIcon(*enemy, "EnemySuit");
  Run(2);
  const std::size_t withEnemy = Icons().size();  // the hero's arrow and the enemy's icon
  ASSERT_EQ(withEnemy, 2u);
  ASSERT_EQ(Pointers().size(), 1u);
  world().Destroy(enemy);
  Run(1);  // the enemy is freed at the end of this frame
  EXPECT_EQ(Icons().size(), withEnemy);
  // The icon finds its object gone one frame after the object was freed, and takes its pointer
  // with it.
  Run(1);
  EXPECT_EQ(Icons().size(), withEnemy - 1);
  EXPECT_TRUE(Pointers().empty());
  EXPECT_EQ(map->IconCount(), 1);
}

TEST_F(MapFixture, AnIconForAnObjectAlreadyGoneRemovesItself) {
  Map* map = BuildMap();
  GameObject* thing = AddThing("Thing", glm::vec3(0.0f));
  map->CreateMapIcon(*thing, "Crate");
  // The thing goes before its icon has had a single frame. It is freed at the end of the first
  // frame below, so the second is the one in which the icon can notice.
  world().Destroy(thing);
  Run(2);
  EXPECT_TRUE(Icons().empty());
}

// The radar camera ---------------------------------------------------------

TEST_F(MapFixture, TheRadarFollowsTheHeroesWorldPlaceUnderAMovedAndTurnedParent) {
  GameObject* holder = world().CreateObject("Characters");
  holder->transform().SetPosition(glm::vec3(40.0f, 2.0f, -25.0f));
  holder->transform().SetEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
  // The parent's quarter turn carries his local (10, 0, 5) to (5, 0, -10), and its position brings
  // that to (45, 2, -35) in the world. A radar that read the local position would be far off.
  MapHero* hero = AddHero(glm::vec3(10.0f, 0.0f, 5.0f), 30.0f, holder);
  Map* map = BuildMap();
  Run(2);  // the arrow is made in the first frame and placed from the next
  const glm::vec3 world = hero->transform().position();
  ASSERT_GT(glm::distance(world, hero->transform().localPosition()), 1.0f) << "the parent must matter";
  const Transform& camera = map->mapCameraTransform->transform();
  // The map root stands unturned above the world's origin, so local x and z under it equal world x
  // and z. The local height stays 0: the camera keeps to the root's height, above the icons and
  // the plane, whatever the hero's own height.
  EXPECT_NEAR(camera.localPosition().x, world.x, kTolerance);
  EXPECT_NEAR(camera.localPosition().y, 0.0f, kTolerance);
  EXPECT_NEAR(camera.localPosition().z, world.z, kTolerance);
  // Looking straight down, the top of the picture is where the hero faces.
  EXPECT_NEAR(glm::dot(camera.forward(), glm::vec3(0.0f, -1.0f, 0.0f)), 1.0f, kTolerance);
  EXPECT_NEAR(glm::dot(camera.up(), hero->transform().forward()), 1.0f, kTolerance);
  EXPECT_TRUE(map->mapCamera->orthographic);
  EXPECT_FLOAT_EQ(map->mapCamera->orthographicSize, 70.0f);
  // The camera draws the map's layer alone, which is why CreateMapIcon has to put icons on it.
  EXPECT_EQ(map->mapCamera->cullingMask, Layers::Bit(map->mapLayer));
  // The hero's own arrow lies right under the camera.
  ASSERT_EQ(Icons().size(), 1u);
  EXPECT_EQ(Icons()[0]->kind, "Gorvak");
  EXPECT_NEAR(Icons()[0]->transform().localPosition().x, world.x, kTolerance);
  EXPECT_NEAR(Icons()[0]->transform().localPosition().z, world.z, kTolerance);
  EXPECT_FLOAT_EQ(Icons()[0]->transform().localPosition().y, Map::kMaxIconDepth) << "on top of every other icon";
}

TEST_F(MapFixture, AtTheWheelTheRadarFollowsTheVehicleAndZoomsOut) {
  MapHero* hero = AddHero(glm::vec3(0.0f));
  Map* map = BuildMap();
  Run(1);
  GameObject* car = AddThing("Car", glm::vec3(60.0f, 0.5f, -30.0f));
  car->transform().SetEulerAngles(glm::vec3(0.0f, -45.0f, 0.0f));
  // The hero himself stays at the origin, so the camera can reach (60, -30) only by following the
  // car.
  hero->vehicle = car;
  Run(1);
  EXPECT_EQ(map->mapTargetTransform.get(), car);
  EXPECT_FLOAT_EQ(map->mapCamera->orthographicSize, 140.0f);
  EXPECT_NEAR(map->mapCameraTransform->transform().localPosition().x, 60.0f, kTolerance);
  EXPECT_NEAR(map->mapCameraTransform->transform().localPosition().z, -30.0f, kTolerance);
  hero->vehicle = {};
  Run(1);
  EXPECT_EQ(map->mapTargetTransform.get(), &hero->gameObject());
  EXPECT_FLOAT_EQ(map->mapCamera->orthographicSize, 70.0f);
}

TEST_F(MapFixture, TheHerosOwnVehicleRecordDecidesWhatTheRadarFollows) {
  GameObject* object = world().CreateObject("Gorvak");
  object->transform().SetPosition(glm::vec3(4.0f, 0.0f, 4.0f));
  // The game's own hero class takes the place of MapHero here, so the vehicle comes from his
  // vehicleData record: both the handle and isInVehicle.
  auto* hero = object->AddComponent<Gorvak>();
  Scripts::Get().gorvak = hero;
  Map* map = BuildMap();
  GameObject* car = AddThing("Car", glm::vec3(-80.0f, 0.5f, 10.0f));
  // In reach is not inside.
  hero->vehicleData.vehicle = car;
  Run(1);
  EXPECT_EQ(map->mapTargetTransform.get(), object);
  EXPECT_FLOAT_EQ(map->mapCamera->orthographicSize, 70.0f);
  hero->vehicleData.isInVehicle = true;
  Run(1);
  EXPECT_EQ(map->mapTargetTransform.get(), car);
  EXPECT_FLOAT_EQ(map->mapCamera->orthographicSize, 140.0f);
  EXPECT_NEAR(map->mapCameraTransform->transform().localPosition().x, -80.0f, kTolerance);
}

TEST_F(MapFixture, WithoutAHeroTheMapTracksNothing) {
  LogCapture log;
  Map* map = BuildMap();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Map] Could not find Gorvak in Scripts!"));
  GameObject* thing = AddThing("Far", glm::vec3(0.0f, 0.0f, 500.0f));
  map->CreateMapIcon(*thing, "EnemySuit");
  Run(2);
  EXPECT_FALSE(map->mapTargetTransform);
  ASSERT_EQ(Pointers().size(), 1u);
  EXPECT_FALSE(Pointers()[0]->mapTargetTransform);
  EXPECT_FALSE(Pointers()[0]->shown()) << "a pointer that points nowhere is hidden";
  // The hero comes, and goes again: the radar follows him, then nothing.
  MapHero* hero = AddHero(glm::vec3(5.0f, 0.0f, 5.0f));
  Run(1);
  EXPECT_EQ(map->mapTargetTransform.get(), &hero->gameObject());
  EXPECT_TRUE(Pointers()[0]->shown());
  world().Destroy(&hero->gameObject());
  // He is freed at the end of the first frame, so the map can lose its target only in the second.
  Run(2);
  EXPECT_FALSE(map->mapTargetTransform);
  EXPECT_FALSE(Scripts::Get().gorvak);
}

struct MissingRow {
  const char* name;
  // Name of the part to leave out. "Camera" matches no child, so that row builds all three and
  // leaves the Camera component off MapCamera.
  const char* child;
  const char* message;
};

class MissingParts : public MapFixture, public ::testing::WithParamInterface<MissingRow> {};

TEST_P(MissingParts, AreLoggedAndNotReplaced) {
  const MissingRow& row = GetParam();
  AddHero(glm::vec3(0.0f));
  GameObject* root = world().CreateObject("Map");
  root->SetActive(false);
  for (const char* child : {"MapPlane", "MapCamera", "MapIcons"}) {
    if (std::string(child) == row.child) continue;
    GameObject* part = world().CreateObject(child, root);
    if (std::string(child) == "MapCamera" && std::string(row.child) != "Camera") part->AddComponent<Camera>();
  }
  Map* map = root->AddComponent<Map>();
  // Starts before the root is switched on, because the map looks for its parts as it wakes.
  LogCapture log;
  root->SetActive(true);
  EXPECT_TRUE(log.Contains(LogLevel::Error, row.message));
  // Logged in each row, as no minimap is built in this test.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Map] Minimap not found!"));
  Run(2);  // and the map keeps going
  GameObject* thing = AddThing("Thing", glm::vec3(0.0f));
  // Nothing is expected of the result; the call and the frame after it just have to get through
  // with the part missing.
  map->CreateMapIcon(*thing, "Crate");
  Run(1);
}

INSTANTIATE_TEST_SUITE_P(Map, MissingParts,
                         ::testing::Values(MissingRow{"Plane", "MapPlane", "[Map] Plane not found!"},
                                           MissingRow{"CameraObject", "MapCamera", "[Map] CameraTransform not found!"},
                                           MissingRow{"Camera", "Camera", "[Map] Camera component not found!"},
                                           MissingRow{"Icons", "MapIcons", "[Map] Icons not found!"}),
                         [](const ::testing::TestParamInfo<MissingRow>& info) { return std::string(info.param.name); });

TEST_F(MapFixture, TheRadarPictureGoesToTheMinimap) {
  Map* map = BuildMap();
  ASSERT_TRUE(map->mapCamera->targetTexture);
  EXPECT_EQ(map->mapCamera->targetTexture->width(), Map::kRadarTextureSize);
  EXPECT_EQ(map->mapCamera->targetTexture->height(), Map::kRadarTextureSize);
  // Camera and minimap hold the same texture, so what the one draws the other shows without a
  // copy.
  EXPECT_EQ(minimap_->gameObject().GetComponent<RawImage>()->renderTexture, map->mapCamera->targetTexture);
  EXPECT_EQ(Scripts::Get().map.get(), map);
  EXPECT_EQ(minimap_->map.get(), map);
}

// The report -----------------------------------------------------------------

TEST_F(MapFixture, TheReportCountsIconsByKindAndShownPointers) {
  AddHero(glm::vec3(0.0f));
  Map* map = BuildMap();
  // An enemy mission makes the EnemySuit icons Targets: three near and one far give 4, and the
  // crate and the hero's arrow bring the total to 6. All four Targets have a pointer, but the near
  // ones are at most about 22 m away, inside the 70 m range, so only the one at 300 m shows.
  for (int i = 0; i < 3; ++i) map->CreateMapIcon(*AddThing("Near", glm::vec3(10.0f * i, 0, 10)), "EnemySuit");
  map->CreateMapIcon(*AddThing("Far", glm::vec3(0.0f, 0.0f, 300.0f)), "EnemySuit");
  map->CreateMapIcon(*AddThing("Crate", glm::vec3(1.0f)), "Crate");
  Run(2);
  nlohmann::ordered_json hud = nlohmann::ordered_json::object();
  AddMapCounts(hud);
  EXPECT_EQ(hud["mapIcons"], 6);
  EXPECT_EQ(hud["mapIconKinds"]["Target"], 4);
  EXPECT_EQ(hud["mapIconKinds"]["Crate"], 1);
  EXPECT_EQ(hud["mapIconKinds"]["Gorvak"], 1);
  EXPECT_EQ(hud["minimapPointers"], 1);
}

TEST_F(MapFixture, TheReportReadsZerosWithoutAMap) {
  nlohmann::ordered_json hud = nlohmann::ordered_json::object();
  // With no map built the counts are still written, as zeros, so a reader of the report finds the
  // same keys.
  AddMapCounts(hud);
  EXPECT_EQ(hud["mapIcons"], 0);
  EXPECT_EQ(hud["minimapPointers"], 0);
  EXPECT_TRUE(hud["mapIconKinds"].empty());
}

}  // namespace
}  // namespace gorvak::test
