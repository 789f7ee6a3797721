/*
 * Each case drives the vehicle code directly: it places a vehicle through the fixture, hurts,
 * boards, moves or removes it by a method call, then reads the health, the booked targets, the log
 * or the scene tree. Frames pass only where a test runs them, so checks made before a run see what
 * a call did at once, and those after it see what was left to the frame. Managers are shared
 * singletons, so a test that loops over rows clears its vehicles before the next row, and one that
 * changes a global setting puts it back.
 */
#include <string>

#include "VehicleFixture.h"
#include "camera/CameraData.h"
#include "data/GameData.h"
#include "missions/Spawner.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/physics/Collision.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "resources/Loader.h"
#include "vehicles/VehicleDamageEffect.h"
#include "vehicles/VehicleInputController.h"
#include "vehicles/VehicleParts.h"

namespace gorvak::test {
namespace {

using VehicleBaseTest = VehicleFixture;
using CONTROLLER = VehicleManager::CONTROLLER;

// A contact as the physics reports it to the vehicle's root.
void Touch(gorvak::Vehicle& aVehicle, GameObject& anOther, float aClosingSpeed) {
  // The contact is built by hand rather than simulated, so the closing speed is exactly the number
  // given. Normal and relative velocity lie on the same axis, which makes the whole speed count as
  // head-on, with no glancing part.
  Collision contact;
  contact.point = anOther.transform().position();
  contact.normal = glm::vec3(0.0f, 0.0f, -1.0f);
  contact.relativeVelocity = glm::vec3(0.0f, 0.0f, -aClosingSpeed);
  contact.gameObject = &anOther;
  static_cast<Behaviour&>(aVehicle).OnCollisionEnter(contact);
}

TEST_F(VehicleBaseTest, ACollisionHurtsWhatWasStruckAndTheVehicleItself) {
  WithEntry(
      "Vehicles",
      "Heavy [#type:Car,#prefab:TrafficSedan,#typeSetting:Saloon,#cameraSetting:TrafficSedan,#health:50.0,#mass:1000,"
      "#impact:RicochetMetal,#explosion:Default]");
  struct Row {
    // Losses are amounts taken off, not health left, because the two vehicles start from different
    // health.
    const char* name;
    int layer;
    bool inUse;
    float selfLoss;   // what the vehicle loses
    float otherLoss;  // what a struck vehicle loses
  };
  // Every row uses a closing speed of 10. Being driven cuts the vehicle's own loss to a tenth,
  // 0.025 to 0.0025, while a struck vehicle loses 0.1, four times what the striker does. The last
  // row shows that the enemy layer alone is not enough: without an enemy on the object neither
  // side loses anything.
  const Row rows[] = {
      {"a wall", GameLayers::kDefault, false, 0.025f, 0.0f},
      {"a wall while driven", GameLayers::kDefault, true, 0.0025f, 0.0f},
      {"another vehicle", GameLayers::kVehicles, false, 0.025f, 0.1f},
      {"an enemy-layer object that is no enemy", GameLayers::kEnemies, false, 0.0f, 0.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    gorvak::Vehicle* vehicle = Place("Heavy", glm::vec3(0.0f, 0.0f, 0.0f));
    ASSERT_NE(vehicle, nullptr);
    if (row.inUse) TakeWheel(*vehicle);
    gorvak::Vehicle* other = Place("TrafficSedan", glm::vec3(0.0f, 0.0f, 10.0f));
    GameObject* wall = Box("Wall", glm::vec3(20.0f, 1.0f, 0.0f), glm::vec3(1.0f), row.layer);
    // The struck object is the other vehicle's body, a child of its root, yet the loss is read
    // from the root's data: the hit has to find its way up from the part that was touched.
    GameObject& struck = row.layer == GameLayers::kVehicles ? *other->vehicle : *wall;
    const float before = other->vehicleData->health;
    Touch(*vehicle, struck, 10.0f);
    EXPECT_NEAR(vehicle->vehicleData->health, 50.0f - row.selfLoss, 1e-4f);
    EXPECT_NEAR(before - other->vehicleData->health, row.otherLoss, 1e-4f);
    // A driven vehicle is left before it is removed, so the driver is out of it when the next row
    // seats him again. The frame at the end lets the removals finish before a new pair is placed
    // on the same spots.
    if (row.inUse) vehicle->ExitVehicle();
    VehicleManager::Get().RemoveVehicle(&vehicle->gameObject());
    VehicleManager::Get().RemoveVehicle(&other->gameObject());
    world().Destroy(wall);
    Run(1);
  }
}

TEST_F(VehicleBaseTest, ControllersAreAttachedOncePerKindAndCarsHaveNoAI) {
  gorvak::Vehicle* car = Place("TrafficSedan", glm::vec3(0.0f));
  ASSERT_NE(car, nullptr);
  struct Row {
    CONTROLLER kind;
    const char* type;
  };
  // User comes twice to show that asking for the same kind again adds no second component. AI then
  // ends as Empty on a car, and asking for Empty after that changes nothing.
  const Row rows[] = {
      {CONTROLLER::User, "User"}, {CONTROLLER::User, "User"}, {CONTROLLER::AI, "Empty"}, {CONTROLLER::Empty, "Empty"}};
  for (const Row& row : rows) {
    car->AddController(row.kind);
    // The components are counted after a frame, once a replaced controller has had the chance to
    // go.
    Run(1);
    EXPECT_EQ(car->controller->type, row.type);
    EXPECT_EQ(car->gameObject().GetComponents<VehicleInputController>().size(), 1u);
    EXPECT_TRUE(car->allowInput);
  }
  EXPECT_EQ(ComponentRegistry::Find("CarAIController"), nullptr);
}

TEST_F(VehicleBaseTest, TheDamageEffectIsAddedOnceAndTheDrivenVehicleTakesATenth) {
  gorvak::Vehicle* car = Place("TrafficSedan", glm::vec3(0.0f));
  car->vehicleData->health = 12.0f;
  car->Damage(Shot(3.0f), HitData{});
  EXPECT_FLOAT_EQ(car->vehicleData->health, 9.0f);
  EXPECT_TRUE(car->vehicleData->damageEffect);
  car->Damage(Shot(1.0f), HitData{});
  EXPECT_EQ(car->gameObject().GetComponents<VehicleDamageEffect>().size(), 1u);
  TakeWheel(*car);
  // The health runs 12 - 3 = 9, then 9 - 1 = 8. With a driver aboard the shot of 5 takes only 0.5,
  // which leaves 7.5.
  car->Damage(Shot(5.0f), HitData{});
  EXPECT_FLOAT_EQ(car->vehicleData->health, 7.5f);
}

TEST_F(VehicleBaseTest, TwoKillsInAFrameBookOneTarget) {
  gorvak::Vehicle* car = Place("TrafficSedan", glm::vec3(0.0f));
  // The score is noted beforehand because the mission manager is shared; only the difference says
  // what this kill was worth.
  const std::int32_t score = MissionManager::Get().missionData->score;
  car->Kill();
  car->Kill();
  // No frame runs between the two kills and this shot, so the wrecked vehicle still exists and has
  // to refuse all further booking by itself. It has already left the manager's list by the time
  // the calls return.
  car->Damage(Shot(500.0f), HitData{});
  EXPECT_EQ(Booked("TrafficSedan"), 1);
  EXPECT_EQ(MissionManager::Get().missionData->score, score + car->vehicleData->score);
  EXPECT_TRUE(VehicleManager::Get().vehicles.empty());
  Run(1);
  EXPECT_NE(world().Find("Debris/TrafficSedan"), nullptr) << "the hull stays as a wreck";
}

TEST_F(VehicleBaseTest, OneWithoutAnExplosionIsStillWreckedAndCounted) {
  WithEntry(
      "Vehicles",
      "Quiet [#type:Car,#prefab:TrafficSedan,#typeSetting:Saloon,#cameraSetting:TrafficSedan,#health:10.0,#mass:1200,"
      "#score:40,#impact:RicochetMetal]");
  gorvak::Vehicle* car = Place("Quiet", glm::vec3(0.0f));
  LogCapture log;
  car->Damage(Shot(20.0f), HitData{});
  // The kill is booked under the prefab's name, TrafficSedan, and not under the entry's key,
  // Quiet. A shot of 20 against 10 health makes it certain.
  EXPECT_EQ(Booked("TrafficSedan"), 1);
  EXPECT_TRUE(VehicleManager::Get().vehicles.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no explosion"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(VehicleBaseTest, ABrokenTemplateLeavesNothingAndItsSpawnerBacksOff) {
  struct Row {
    const char* name;
    const char* entry;
  };
  const Row rows[] = {
      {"no template", "Broken [#type:Car,#prefab:NoSuchCar,#typeSetting:Saloon,#mass:1000,#health:10.0]"},
      {"no car settings", "Broken [#type:Car,#prefab:TrafficSedan,#typeSetting:NoSuchSetting,#mass:1000,#health:10.0]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WithEntry("Vehicles", row.entry);
    LogCapture log;
    EXPECT_EQ(Place("Broken", glm::vec3(0.0f)), nullptr);
    // The frame lets a discarded copy disappear before the children of Vehicles are counted.
    Run(1);
    EXPECT_TRUE(VehicleManager::Get().vehicles.empty());
    EXPECT_EQ(world().Find("Vehicles")->childCount(), 0u) << "no half-built copy stays";
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }
  // A spawner of it says so once and stops.
  WithEntry("Spawners", "BrokenCars [#type:Vehicle,#subType:Broken,#amount:5,#interval:0.5,#range:500.0]");
  GameObject* point = world().CreateObject("BrokenPoint");
  point->AddComponent<Spawner>()->spawner = "BrokenCars";
  GameObject* hero = world().CreateObject("Gorvak_Prefab");
  // The spawner asks this link for its target. The answer is always the hero at distance 1, well
  // inside the range of 500, so distance never holds a spawn back.
  SpawnerManager::Get().links.getTargetData = [hero](const GameObject&) {
    TargetData target;
    target.target = hero;
    target.distance = 1.0f;
    return target;
  };
  Run(1);
  SpawnerManager::Get().SetSpawnersActive(true);
  LogCapture log;
  // At an interval of 0.5, three seconds leave time for several tries, and each failed one would
  // log again. Two errors in all therefore mean a single try.
  RunSeconds(3.0f);
  EXPECT_EQ(log.Count(LogLevel::Error), 2) << "the vehicle's error and the spawner's, once";
  EXPECT_EQ(world().Find("Vehicles")->childCount(), 0u);
}

TEST_F(VehicleBaseTest, ACarDrivenOffAPropOutlivesTheProp) {
  GameObject* plinth =
      Box("Plinth", glm::vec3(0.0f, 0.25f, 0.0f), glm::vec3(8.0f, 0.5f, 8.0f), GameLayers::kDestructibles);
  // The plinth is centred at 0.25 and 0.5 high, so its top is at 0.5, where the car is placed. The
  // sync must come first, or the search for what lies below the car could miss the new collider.
  Physics::SyncTransforms();
  gorvak::Vehicle* car = Place("TrafficSedan", glm::vec3(0.0f, 0.5f, 0.0f));
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->gameObject().parent(), plinth) << "a parked car stands on what is below it";
  TakeWheel(*car);
  EXPECT_EQ(car->gameObject().parent(), world().Find("Vehicles"));
  // Destroying an object takes its children with it. The car survives only because taking the
  // wheel has already moved it from the plinth to Vehicles.
  world().Destroy(plinth);
  Run(2);
  ASSERT_TRUE(car->initialized());
  EXPECT_FALSE(car->gameObject().IsDestroying());
  EXPECT_EQ(VehicleManager::Get().vehicles.size(), 1u);
}

TEST_F(VehicleBaseTest, OneBurningOutInACinematicShotLeavesTheDriverOnFootUnderTheShotsCamera) {
  gorvak::Vehicle* car = Place("TrafficSedan", glm::vec3(0.0f));
  CameraManager::Get().UpdateSettings("Gorvak");
  TakeWheel(*car);
  EXPECT_FALSE(driver_->activeSelf());
  EXPECT_EQ(CameraManager::Get().activeCameraData->settings, "TrafficSedan");
  // The shot's camera is chosen after the driver got in. Leaving normally brings back the settings
  // from before boarding, and here that must not override the shot.
  CameraManager::Get().UpdateSettings("Cinematic");
  car->vehicleData->health = 0.2f;
  car->AddDamageEffect();
  // At 0.1 a second, 0.15 falls to 0.05 after one second and below zero after two, so the vehicle
  // burns out within the 2.5 seconds run.
  car->vehicleData->health = 0.15f;
  const std::shared_ptr<VehicleData> data = car->vehicleData;  // outlives the wreck's root
  RunSeconds(2.5f);  // two seconds of fire, a tenth of a point each while driven
  EXPECT_TRUE(data->destroyed);
  EXPECT_TRUE(driver_->activeSelf());
  EXPECT_EQ(CameraManager::Get().activeCameraData->settings, "Cinematic");
  EXPECT_GT(driver_->transform().position().y, 1.0f) << "thrown out on top";
}

TEST_F(VehicleBaseTest, LeavingPutsTheDriverOnTopFacingTheBodysWayAndTheCameraBack) {
  CameraManager::Get().UpdateSettings("Gorvak");
  gorvak::Vehicle* car = Place("TrafficSedan", glm::vec3(5.0f, 0.0f, 5.0f), 90.0f);
  TakeWheel(*car);
  car->ExitVehicle();
  const glm::vec3 at = driver_->transform().position();
  const Bounds body = *RendererBounds(*car->vehicle);
  // The driver's height is the body's position plus its full rendered height plus a gap of 0.1,
  // which keeps him clear of the roof.
  EXPECT_NEAR(at.y, car->vehicle->transform().position().y + body.size().y + 0.1f, 0.01f);
  EXPECT_NEAR(driver_->transform().eulerAngles().y, 90.0f, 0.5f);
  EXPECT_EQ(CameraManager::Get().activeCameraData->settings, "Gorvak");
  EXPECT_EQ(car->controller->type, "Empty");
}

TEST_F(VehicleBaseTest, TheClosestVehicleNeedsTheFootprintOrTheScreen) {
  EXPECT_EQ(VehicleManager::Get().GetClosestVehicle(glm::vec3(0.0f)), nullptr);
  gorvak::Vehicle* car = Place("TrafficSedan", glm::vec3(0.0f, 0.0f, -30.0f));
  // The camera looks along +z from the origin: the car behind it is off
  // screen, yet standing on its footprint finds it.
  EXPECT_EQ(VehicleManager::Get().GetClosestVehicle(glm::vec3(0.3f, 0.0f, -29.0f)), &car->gameObject());
  // Four units to the side is off the footprint, and the car is still behind the camera, so
  // neither way of finding it applies.
  EXPECT_EQ(VehicleManager::Get().GetClosestVehicle(glm::vec3(4.0f, 0.0f, -30.0f)), nullptr);
}

TEST_F(VehicleBaseTest, PlacedVehiclesAreAdoptedByNameAndShortNamesAreSkipped) {
  GameObject* holder = world().CreateObject("Traffic");
  GameObject* sign = world().CreateObject("Sign", holder);
  (void)sign;
  GameObject* car = Loader::LoadGameObject("Vehicles/TrafficTaxi_Prefab");
  car->SetParent(holder, true);
  GameObject* other = Loader::LoadGameObject("Vehicles/TrafficVan_Prefab");
  other->SetParent(holder, true);
  other->transform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
  // With this switch off, vehicles adopted with AI asked for get the Empty controller. The setting
  // is global, so it is turned on again at the end for the tests that follow.
  GameData::Get().AIController = false;
  LogCapture log;
  VehicleManager::Get().AddVehiclesFromChildren(*holder, CONTROLLER::AI, false);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Traffic/Sign"));
  ASSERT_EQ(VehicleManager::Get().vehicles.size(), 2u);
  // The van was parented after the taxi, so a walk from the last child adopts it first.
  EXPECT_EQ(VehicleManager::Get().vehicles[0].get(), other) << "from the last child to the first";
  for (const Handle<GameObject>& adopted : VehicleManager::Get().vehicles) {
    EXPECT_EQ(VehicleManager::VehicleOf(adopted.get())->ControllerType(), "Empty");
  }
  GameData::Get().AIController = true;
}

TEST_F(VehicleBaseTest, ADrivenVehicleBelowTheWorldGoesBackToItsSpawn) {
  gorvak::Vehicle* car = Place("TrafficSedan", glm::vec3(3.0f, 0.0f, 4.0f));
  car->transform().SetPosition(glm::vec3(50.0f, -30.0f, 50.0f));
  // Without a driver the car simply stays below; the same two frames with one aboard bring it back
  // to where it was placed. The tolerance of 0.5 leaves room for settling on the ground.
  Run(2);
  EXPECT_LT(car->transform().position().y, -25.0f) << "an empty one is left where it is";
  TakeWheel(*car);
  Run(2);
  EXPECT_NEAR(glm::length(car->transform().position() - glm::vec3(3.0f, 0.0f, 4.0f)), 0.0f, 0.5f);
}

}  // namespace
}  // namespace gorvak::test
