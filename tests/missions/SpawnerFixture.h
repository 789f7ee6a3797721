#pragma once

// A headless world with the spawner class, a few spawner sets, and doubles
// for the calls spawners make: a hero that stands where the test puts him,
// and placements that record what they were asked and answer as told.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "TestTempDir.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "missions/Spawner.h"
#include "missions/SpawnerClasses.h"
#include "missions/SpawnerManager.h"
#include "platform/app/Engine.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "startup/GameState.h"

namespace gorvak::test {

inline constexpr const char* kSpawnerShared =
    "Spawners_Begin\n"
    "Trio [#type:Enemy,#subType:EnemySuit,#amount:3,#interval:2.0,#range:30.0,#rotation:None]\n"
    "Endless [#type:Enemy,#subType:EnemySuit,#amount:1,#unlimitedAmount:true,#interval:1.0,#range:30.0]\n"
    "Empty [#type:Enemy,#subType:EnemySuit,#amount:0,#interval:1.0,#range:30.0]\n"
    "Cargo [#type:Enemy,#subType:EnemySoldier,#amount:4,#interval:1.0,#range:30.0]\n"
    "Package [#type:PickUp,#subType:HiddenPackage,#amount:1,#interval:0.1,#range:25.0,#rotation:None]\n"
    "Tanks [#type:Vehicle,#subType:Tank,#amount:2,#interval:1.0,#range:30.0]\n"
    "BigBoss [#type:Enemy,#subType:EnemyZelka,#amount:1,#interval:1.0,#range:30.0]\n"
    "Broken [#type:Enemy,#interval:2]\n"
    "Spawners_End\n"
    "Characters_Begin\n"
    "EnemySuit [#score:100]\n"
    "EnemySoldier [#score:250]\n"
    "EnemySwat [#score:150.0]\n"
    "Characters_End\n"
    "Vehicles_Begin\n"
    "Tank [#score:1000]\n"
    "Vehicles_End\n";

// One request a spawner made.
struct PlacementCall {
  std::string kind;  // "Enemy", "Vehicle", "PickUp"
  std::string subType;
  SpawnData spawnData;
  std::uint64_t frame = 0;
};

class SpawnerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::Get().Initialize(ReadTestFile(Paths::AssetsDir() + "/Texts/Globals.txt"), kSpawnerShared);
    RegisterSpawnerClasses();
    Random::Seed(11);
    engine_ = std::make_unique<Engine>(EngineSettings{});
    SpawnerLinks& links = SpawnerManager::Get().links;
    links.addCharacter = [this](const std::string& subType, const SpawnData& spawnData) {
      return Record("Enemy", subType, spawnData);
    };
    links.addVehicle = [this](const std::string& subType, const SpawnData& spawnData) {
      return Record("Vehicle", subType, spawnData);
    };
    links.addPickUp = [this](const std::string& subType, const glm::vec3& position) {
      SpawnData spawnData;
      spawnData.position = position;
      return Record("PickUp", subType, spawnData);
    };
    links.getTargetData = [this](const GameObject& asker) {
      TargetData data;
      if (!heroPresent) return data;
      data.target = true;
      data.position = hero;
      data.distance = glm::length(asker.transform().position() - hero);
      return data;
    };
    links.processTarget = [this](const std::string& target, std::int32_t score) {
      targets.emplace_back(target, score);
    };
    SpawnerManager::Get().Initialize();
  }

  void TearDown() override {
    engine_.reset();
  }

  PlacementResult Record(const std::string& kind, const std::string& subType, const SpawnData& spawnData) {
    calls.push_back({kind, subType, spawnData, Time::frameCount()});
    return answer;
  }

  World& world() { return engine_->world(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Step();
  }

  // A scene spawner of the set at the position, started (and, unless told
  // otherwise, switched on as the mission start does).
  Spawner* PlaceSpawner(const std::string& set, const glm::vec3& position = glm::vec3(0.0f), bool activate = true) {
    GameObject* object = world().CreateObject("EnemySpawner");
    object->transform().SetPosition(position);
    auto* spawner = object->AddComponent<Spawner>();
    spawner->spawner = set;
    Step();  // it starts before its first frame
    if (activate) SpawnerManager::Get().SetSpawnersActive(true);
    return spawner;
  }

  GameState gameState_;  // outlives the engine and the scene
  std::unique_ptr<Engine> engine_;
  glm::vec3 hero{0.0f};
  bool heroPresent = true;
  PlacementResult answer = PlacementResult::Placed;
  std::vector<PlacementCall> calls;
  std::vector<std::pair<std::string, std::int32_t>> targets;
};

}  // namespace gorvak::test
