// A building's collapse: it sinks by its own height at 7.5 m a second with
// blasts on its walls every fifth frame, destroys what is built into it,
// leaves its dust to settle and is booked once.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DestructiblesFixture.h"
#include "platform/render/ParticleSystem.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleData.h"
#include "vehicles/VehicleManager.h"

namespace gorvak::test {
namespace {

// The two requests differ in the type they ask for and in the last flag. Buildings and props are
// registered separately, each from its own parent object.
const DestructibleRequest kBuildings{"Building", "None", "DestructibleBuilding", false};
const DestructibleRequest kMiscRequest{"Dynamic", "None", "Destructible", true};

constexpr glm::vec3 kFoot{10.0f, 0.2f, 20.0f};
// 12 m by 8 m on the ground and 30 m high. With the foot at y = 0.2, the building is fully sunk at
// y = -29.8.
constexpr glm::vec3 kSize{12.0f, 30.0f, 8.0f};

// Each test starts with one registered building that has already lived through a frame. A hit only
// marks it; the collapse itself begins in the next engine step, so the tests call Run(1) between
// the shot and the checks on its effects.
class BuildingCollapse : public DestructiblesFixture {
 protected:
  void SetUp() override {
    DestructiblesFixture::SetUp();
    Ground();
    GameObject* buildings = world().CreateObject("Buildings");
    object_ = Building("BuildingMid_3_2_1", kFoot, kSize, buildings);
    // Brings the colliders to the poses just set, without waiting for a frame, before the building
    // is registered.
    Physics::SyncTransforms();
    DestructibleManager::Get().AddDestructiblesFromChildren(*buildings, kBuildings);
    building_ = object_->GetComponent<DestructibleBuilding>();
    Run(1);
  }

  // The live wall blasts: the small explosions showing under "Effects".
  std::vector<glm::vec3> Blasts() {
    // Copies positions, so the result stays valid when the effects move or end. Inactive and dying
    // children are skipped, and without an "Effects" object the list is empty.
    std::vector<glm::vec3> found;
    if (GameObject* effects = world().Find("Effects")) {
      for (const auto& child : effects->children()) {
        if (child->activeSelf() && !child->IsDestroying() && child->name().starts_with("ExplosionSmall")) {
          found.push_back(child->transform().position());
        }
      }
    }
    return found;
  }

  // A handle, because the tests outlive the building: it turns false once the object is gone.
  // building_ is a plain pointer and may be read only while object_ still holds.
  Handle<GameObject> object_;
  DestructibleBuilding* building_ = nullptr;
};

TEST_F(BuildingCollapse, ItStandsOnItsFootWithTheHeightOfItsMesh) {
  ASSERT_NE(building_, nullptr);
  EXPECT_EQ(building_->state, DestructibleBuilding::State::INACTIVE);
  EXPECT_EQ(object_->layer(), GameLayers::kBuildings);
  EXPECT_FLOAT_EQ(building_->height(), 30.0f);
  EXPECT_EQ(building_->sourcePosition, kFoot);
  EXPECT_FLOAT_EQ(building_->destructibleData.health, 600.0f);
}

TEST_F(BuildingCollapse, AHitThatLeavesHealthShakesNothing) {
  // One point short of lethal: 600 - 599 leaves 1.
  Shoot(object_.get(), 599.0f);
  Run(10);
  EXPECT_EQ(building_->state, DestructibleBuilding::State::INACTIVE);
  EXPECT_EQ(object_->transform().position(), kFoot);
  EXPECT_EQ(ExplosionManager::Get().explosionCounter, 0);
}

TEST_F(BuildingCollapse, ThirtyMetresSinkInFourSecondsAndTheDustSettlesLater) {
  Shoot(object_.get(), 600.0f);
  EXPECT_EQ(building_->state, DestructibleBuilding::State::HIT_DESTROY);
  Run(1);
  EXPECT_EQ(building_->state, DestructibleBuilding::State::DESTROY);
  // Kept as a handle of its own, since the dust is checked after the building, and building_ with
  // it, has gone.
  const Handle<GameObject> dust = building_->destructionEmitter();
  ASSERT_TRUE(dust);
  // The dust reaches 3.5 m beyond the footprint in total: 15.5 m by 11.5 m.
  EXPECT_NEAR(dust->transform().localScale().x, kSize.x + 3.5f, 1e-4f);
  EXPECT_NEAR(dust->transform().localScale().z, kSize.z + 3.5f, 1e-4f);
  EXPECT_EQ(dust->transform().position(), kFoot);
  EXPECT_EQ(DestructibleManager::Get().Counts().collapsing, 1u);
  // Frames of sinking until it is removed, on the first frame that finds it
  // sunk by its full height.
  int frames = 0;
  // Holds the height before each step, because the object may no longer exist after it. The limit
  // of 400 frames ends the loop if the building is never removed.
  float last = object_->transform().position().y;
  while (object_ && !object_->IsDestroying() && frames < 400) {
    last = object_->transform().position().y;
    EXPECT_GT(last, kFoot.y - kSize.y - 1e-3f) << "still standing after " << frames << " frames";
    Run(1);
    ++frames;
  }
  EXPECT_LE(object_ ? object_->transform().position().y : last, kFoot.y - kSize.y + 1e-3f);
  // 7.5 m a second is 0.125 m a frame at 60 frames a second, so 30 m takes 240 frames. One frame
  // of slack covers the step that starts or ends the sinking.
  EXPECT_NEAR(frames, 4 * 60, 1) << "30 m at 7.5 m a second";
  EXPECT_EQ(Count("Building"), 1);
  EXPECT_EQ(Score(), 500);
  EXPECT_EQ(DestructibleManager::Get().Counts().collapsed, 1u);
  EXPECT_EQ(DestructibleManager::Get().Counts().collapsing, 0u);
  ASSERT_TRUE(dust) << "the dust lingers";
  for (ParticleSystem* part : dust->GetComponentsInChildren<ParticleSystem>(true)) {
    EXPECT_FALSE(part->emissionEnabled) << "and stops rising";
  }
  // 1.2 s are 72 frames: the dust must still be there after 69 and be gone after 75.
  Run(static_cast<int>(1.2f * 60) - 3);
  EXPECT_TRUE(dust);
  Run(6);
  EXPECT_FALSE(dust) << "gone 1.2 s after the building";
}

TEST_F(BuildingCollapse, WallBlastsComeEveryFifthFrameRoundItsWallsAboveTheSunkPart) {
  Shoot(object_.get(), 1000.0f);
  // The blasts lie on a rectangle 2.5 m outside the walls: 8.5 m from the centre in x, 6.5 m in z.
  const float a = kSize.x / 2 + 2.5f;
  const float c = kSize.z / 2 + 2.5f;
  std::vector<std::uint64_t> blastFrames;
  int checked = 0;
  // 200 frames are fewer than the 240 of the sinking, so the building is there throughout.
  for (int frame = 0; frame < 200; ++frame) {
    const std::int32_t before = ExplosionManager::Get().explosionCounter;
    Run(1);
    if (ExplosionManager::Get().explosionCounter == before) continue;
    EXPECT_EQ(ExplosionManager::Get().explosionCounter, before + 1);
    blastFrames.push_back(Time::frameCount());
    // Looks at every blast still showing, so one that lasts is checked again at later blasts;
    // "checked" counts checks, not blasts.
    for (const glm::vec3& p : Blasts()) {
      // Local to where it stood; the shake moves it at most 1 m.
      const float dx = std::abs(p.x - kFoot.x);
      const float dz = std::abs(p.z - kFoot.z);
      const bool onSides = std::abs(dx - a) <= 1.01f && dz <= c + 1.01f;
      const bool onEnds = std::abs(dz - c) <= 1.01f && dx <= a + 1.01f;
      EXPECT_TRUE(onSides || onEnds) << p.x << " " << p.z;
      // The range starts at the whole metres sunk as measured from y = 0 (a foot
      // above it starts a little lower).
      EXPECT_GE(p.y, kFoot.y - 1.5f);
      EXPECT_LE(p.y, kFoot.y + kSize.y);
      ++checked;
    }
  }
  // 200 frames have room for 40 blasts at one in five; 30 leaves slack at the start.
  ASSERT_GE(blastFrames.size(), 30u);
  // The beat follows the engine's frame count, not the frames since the hit.
  for (const std::uint64_t frame : blastFrames) EXPECT_EQ(frame % 5, 0u) << frame;
  EXPECT_GT(checked, 30);
}

TEST_F(BuildingCollapse, ALethalHitWhileItSinksIsIgnored) {
  Shoot(object_.get(), 600.0f);
  Run(30);
  // Taken in mid-collapse, so the exact comparison shows that the second hit subtracts nothing.
  const float health = building_->destructibleData.health;
  Shoot(object_.get(), 600.0f);
  EXPECT_EQ(building_->destructibleData.health, health);
  EXPECT_EQ(building_->state, DestructibleBuilding::State::DESTROY);
  Run(300);
  EXPECT_EQ(Count("Building"), 1);
  EXPECT_EQ(Score(), 500);
}

TEST_F(BuildingCollapse, APropOnItsRoofBreaksAsTheCollapseStartsAndCountsOnce) {
  GameObject* misc = world().CreateObject("Misc");
  // Placed just above the roof under a parent of its own; registration is what moves it under the
  // building.
  GameObject* bench = Prop("Bench_Roof", kFoot + glm::vec3(0.0f, kSize.y + 0.3f, 0.0f), misc);
  Physics::SyncTransforms();
  DestructibleManager::Get().AddDestructiblesFromChildren(*misc, kMiscRequest);
  ASSERT_EQ(bench->parent(), object_.get()) << "it hangs under the building it stands on";
  Destructible* prop = bench->GetComponent<Destructible>();
  Shoot(object_.get(), 600.0f);
  EXPECT_FALSE(prop->destructibleData.destroyed);
  Run(1);
  EXPECT_TRUE(prop->destructibleData.destroyed) << "broken as the collapse starts";
  EXPECT_EQ(bench->parent()->name(), "Debris") << "thrown clear, not sunk with it";
  EXPECT_EQ(Count("Bench"), 1);
  Run(300);
  EXPECT_EQ(Count("Bench"), 1);
  EXPECT_EQ(Count("Building"), 1);
  // 500 for the building and 10 for the bench.
  EXPECT_EQ(Score(), 510);
}

TEST_F(BuildingCollapse, ABuildingInsideACollapsingOneGoesOnceWithIt) {
  GameObject* annex =
      Building("BuildingLow_3_2_2", kFoot + glm::vec3(0.0f, kSize.y, 0.0f), glm::vec3(4, 4, 4), object_.get());
  GameObject* holder = world().CreateObject("Annex");
  // Moved out for the registration, so that walking the holder's children meets the annex alone
  // and not the main building a second time. It goes back before the shots.
  annex->SetParent(holder, true);
  DestructibleManager::Get().AddDestructiblesFromChildren(*holder, kBuildings);
  annex->SetParent(object_.get(), true);
  Shoot(object_.get(), 600.0f);
  // Both are hit before any frame runs, so the annex has its own lethal hit pending when the outer
  // collapse reaches it. It must still be booked once: 500 + 250 = 750.
  Shoot(annex, 300.0f);
  Run(300);
  EXPECT_EQ(Count("Building"), 2);
  EXPECT_EQ(Score(), 750);
}

TEST_F(BuildingCollapse, AVehicleParkedOnItIsKilledOnceAsTheCollapseStarts) {
  VehicleManager::Get().Initialize();
  SpawnData spawn;
  spawn.position = kFoot + glm::vec3(0.0f, kSize.y + 0.5f, 0.0f);
  const VehiclePlacement placed =
      VehicleManager::Get().AddVehicle("TrafficSedan", VehicleManager::CONTROLLER::Empty, spawn, false);
  Vehicle* car = VehicleManager::VehicleOf(placed.vehicle.get());
  ASSERT_NE(car, nullptr);
  // Hung under the building by hand, so that it is among the things the collapse destroys.
  car->gameObject().SetParent(object_.get(), true);
  // The record outlives the car's behaviour, which a kill may remove.
  const std::shared_ptr<VehicleData> record = car->vehicleData;
  Run(1);
  Shoot(object_.get(), 600.0f);
  Run(1);
  EXPECT_TRUE(record->destroyed) << "killed as the collapse starts";
  Run(300);
  EXPECT_EQ(Count("Building"), 1);
  int booked = 0;
  // Adds up all target types, so a second booking shows under whatever type it was made.
  for (const auto& [type, count] : MissionManager::Get().targetProgress) booked += count;
  EXPECT_EQ(booked, 2) << "the building and the car, each once";
  VehicleManager::Get().Reset();
}

}  // namespace
}  // namespace gorvak::test
