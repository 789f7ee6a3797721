#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TestTempDir.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "data/GameLayers.h"
#include "missions/MissionManager.h"
#include "missions/PickUpManager.h"
#include "missions/SpawnerManager.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/ResourceStore.h"
#include "resources/PoolManager.h"
#include "startup/GameClasses.h"
#include "startup/GameState.h"
#include "support/GameEngine.h"
#include "vehicles/Destructible.h"
#include "vehicles/DestructibleBuilding.h"
#include "vehicles/DestructibleManager.h"
#include "weapons/AreaDamageManager.h"
#include "weapons/ExplosionManager.h"
#include "weapons/ImpactManager.h"
#include "weapons/ProjectileManager.h"

namespace gorvak::test {

// A headless engine with the shipped templates and shared data, the
// managers a destructible calls set up as a mission sets them up, and a
// mission in progress that books what is destroyed.
class DestructiblesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths::SetAssetsDir(GORVAK_DEFAULT_ASSETS_DIR);
    shared_ = ReadTestFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/SharedData.txt");
    LoadData();
    engine_ = StartGameEngine();
    Random::Seed(11);
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(Time::kDefaultFixedDeltaTime);
    PoolManager::Get().Initialize();
    ProjectileManager::Get().Initialize();
    PickUpManager::Get().Initialize();
    SpawnerManager::Get().Initialize();
    ImpactManager::Get().Initialize();
    ExplosionManager::Get().Initialize();
    DestructibleManager::Get().Initialize();
    AreaDamageManager::Get().Initialize();
    MissionManager& missions = MissionManager::Get();
    missions.missionData = std::make_shared<MissionData>();
    missions.missionData->target = "Enemy";
    missions.missionData->targetAmount = 1000;
    missions.missionInProgress = true;
  }

  void TearDown() override {
    PoolManager::Get().Reset();
    engine_.reset();
    Physics::ResetLayerCollisions();
    Time::SetTimeScale(1.0f);
  }

  void LoadData() {
    Data::Get().Initialize(ReadTestFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/Texts/Globals.txt"), shared_);
  }
  // Replaces the entry of that name in the set (or adds it), or removes it
  // with an empty line, and reads the shared data again.
  void WithEntry(const std::string& aSet, const std::string& aKey, const std::string& aLine) {
    const std::size_t begin = shared_.find(aSet + "_Begin\n") + aSet.size() + 7;
    const std::size_t end = shared_.find(aSet + "_End\n", begin);
    const std::size_t at = shared_.find("\n" + aKey + " ", begin - 1);
    if (at != std::string::npos && at < end) {
      const std::size_t lineEnd = shared_.find('\n', at + 1);
      shared_.erase(at + 1, lineEnd - at);
    }
    if (!aLine.empty()) shared_.insert(begin, aLine + "\n");
    LoadData();
  }

  World& world() { return engine_->world(); }
  void Run(int aFrames) {
    for (int i = 0; i < aFrames; ++i) engine_->Step();
  }

  // A box that shows a mesh: a prop as the level's templates make it.
  GameObject* Prop(const std::string& aName, const glm::vec3& aCentre, GameObject* aParent,
                   const glm::vec3& aSize = glm::vec3(1.0f), bool aCollider = true) {
    GameObject* prop = world().CreateObject(aName, aParent);
    prop->transform().SetPosition(aCentre);
    prop->transform().SetLocalScale(aSize);
    prop->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Get(PrimitiveType::Box));
    prop->AddComponent<MeshRenderer>();
    if (aCollider) prop->AddComponent<BoxCollider>();
    return prop;
  }
  // A building as the city writes one: at scale 1 with the middle of its
  // foot at aFoot, its box mesh in metres and a box collider about its middle.
  GameObject* Building(const std::string& aName, const glm::vec3& aFoot, const glm::vec3& aSize, GameObject* aParent) {
    GameObject* building = world().CreateObject(aName, aParent);
    building->transform().SetPosition(aFoot);
    auto mesh = std::make_shared<Mesh>(*Primitives::Get(PrimitiveType::Box));
    std::vector<glm::vec3> corners = mesh->vertices();
    for (glm::vec3& corner : corners) corner = corner * aSize + glm::vec3(0.0f, aSize.y / 2, 0.0f);
    mesh->SetVertices(corners);
    mesh->RecalculateBounds();
    building->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    building->AddComponent<MeshRenderer>();
    BoxCollider* collider = building->AddComponent<BoxCollider>();
    collider->SetSize(aSize);
    collider->SetCenter(glm::vec3(0.0f, aSize.y / 2, 0.0f));
    return building;
  }
  GameObject* Ground() {
    GameObject* ground = world().CreateObject("Street_Ground");
    ground->transform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
    ground->transform().SetLocalScale(glm::vec3(200.0f, 1.0f, 200.0f));
    ground->AddComponent<BoxCollider>();
    return ground;
  }

  // A shot of that damage on the object, as hit damage deals it.
  void Shoot(GameObject* anObject, float aDamage) {
    ProjectileData shot;
    shot.damage = aDamage;
    HitData hit;
    hit.result = true;
    hit.gameObject = anObject;
    hit.position = anObject->transform().position();
    hit.distance = 0.0f;
    ProjectileManager::Get().ProjectileDamage(shot, hit);
  }

  int Count(const std::string& aType) {
    const auto& progress = MissionManager::Get().targetProgress;
    const auto found = progress.find(aType);
    return found == progress.end() ? 0 : found->second;
  }
  std::int32_t Score() { return MissionManager::Get().missionData->score; }

  GameState gameState_;
  std::string shared_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace gorvak::test
