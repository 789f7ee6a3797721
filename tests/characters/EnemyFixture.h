#pragma once

// A headless world with every host service, the shipped data and templates,
// flat ground, and a stand-in for the hero (a body on the hero's layer that
// the target picture sees), for enemies and the hero's abilities.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "TestTempDir.h"
#include "characters/CharacterEnemyInput.h"
#include "characters/CharacterManager.h"
#include "characters/Enemy.h"
#include "characters/Gorvak.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "data/GameLayers.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/ResourceStore.h"
#include "platform/storage/PersistentStore.h"
#include "startup/GameClasses.h"
#include "startup/GameState.h"
#include "startup/Scripts.h"
#include "support/GameEngine.h"

namespace gorvak::test {

// Whoever the enemies hunt: only a body and a registration.
class HeroStandIn : public Behaviour {};

class EnemyFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    PersistentStore::OpenInMemory();
    ResetGlobals();
    Paths::SetAssetsDir(GORVAK_DEFAULT_ASSETS_DIR);
    Data::Get().Initialize(ReadTestFile(Paths::AssetsDir() + "/Texts/Globals.txt"), SharedText());
    engine_ = StartGameEngine();
    ResourceStore::ClearTemplateCache();
    CharacterManager::Get().Initialize();
    Box("Ground", {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f});
  }

  void TearDown() override {
    engine_.reset();
    SceneManager::Reset();
    ResetGlobals();
  }

  // The shipped shared data, with one text replaced when a test asks.
  virtual std::string SharedText() const { return ReadTestFile(Paths::AssetsDir() + "/SharedData.txt"); }

  void ResetGlobals() {
    gameState_.Reset();
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(Time::kDefaultFixedDeltaTime);
    Random::Seed(5);
  }

  World& world() { return engine_->world(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Step();
  }
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // A solid box of the default layer (ground, walls, roofs).
  GameObject* Box(const std::string& name, const glm::vec3& centre, const glm::vec3& size) {
    GameObject* box = world().CreateObject(name);
    box->transform().SetPosition(centre);
    box->AddComponent<BoxCollider>()->SetSize(size);
    return box;
  }

  // The hero's stand-in, feet at aPosition, registered as the hero.
  GameObject* PlaceHero(const glm::vec3& aPosition) {
    GameObject* hero = world().CreateObject("Gorvak_Prefab");
    hero->SetLayer(GameLayers::kGorvak);
    hero->transform().SetPosition(aPosition);
    auto* body = hero->AddComponent<BoxCollider>();
    body->SetSize({0.5f, 1.8f, 0.5f});
    body->SetCenter({0.0f, 0.9f, 0.0f});
    Scripts::Get().gorvak = hero->AddComponent<HeroStandIn>();
    return hero;
  }

  // The real hero at aPosition, with input on.
  Gorvak* PlaceGorvak(const glm::vec3& aPosition = glm::vec3(0.0f)) {
    SpawnData spawn;
    spawn.position = aPosition;
    if (CharacterManager::Get().AddCharacter("Gorvak", CharacterManager::CONTROLLER::User, spawn) !=
        PlacementResult::Placed) {
      return nullptr;
    }
    auto* hero = dynamic_cast<Gorvak*>(Scripts::Get().gorvak.get());
    if (hero) hero->AllowInput(true);
    Step(10);
    return hero;
  }

  // An enemy of aType appearing at aSpawner and walking to aWalkTo, facing +Z.
  Enemy* PlaceEnemy(const std::string& aType, const glm::vec3& aSpawner, const glm::vec3& aWalkTo) {
    GameObject* spawner = world().CreateObject("Spawner");
    spawner->transform().SetPosition(aSpawner);
    SpawnData spawn;
    spawn.gameObject = spawner;
    spawn.position = aWalkTo;
    if (CharacterManager::Get().AddCharacter(aType, CharacterManager::CONTROLLER::AI, spawn) !=
        PlacementResult::Placed) {
      return nullptr;
    }
    const auto& placed = CharacterManager::Get().characterHolder->children();
    return placed.empty() ? nullptr : placed.back()->GetComponent<Enemy>();
  }

  GameState gameState_;  // outlives the engine and the scene
  std::unique_ptr<Engine> engine_;
};

}  // namespace gorvak::test
