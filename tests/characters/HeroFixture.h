/*
 * Runs the real engine with its managers around a hero, so tests can drive him frame by frame and
 * read his state directly. SetUp loads the data before the engine starts and fills the world
 * afterwards; TearDown drops the engine before it resets the state shared between tests. PlaceHero
 * spawns him through CharacterManager, fetches him from Scripts and runs one frame, after which
 * Step moves everything on.
 */
#pragma once

// The hero as a mission places him: the shipped data and templates, a
// floor to stand on, the camera, the audio manager, and his input on.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestTempDir.h"
#include "camera/CameraManager.h"
#include "characters/CharacterManager.h"
#include "characters/Gorvak.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/resources/ContentFiles.h"
#include "platform/storage/PersistentStore.h"
#include "startup/GameClasses.h"
#include "startup/GameState.h"
#include "startup/Scripts.h"
#include "support/GameEngine.h"
#include "weapons/ProjectileData.h"

namespace gorvak::test {

class HeroFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    PersistentStore::OpenInMemory();
    ResetClocks();
    gameState_.Reset();
    Data::Get().Initialize(ReadTestFile(Paths::AssetsDir() + "/Texts/Globals.txt"),
                           ReadTestFile(Paths::AssetsDir() + "/SharedData.txt"));
    engine_ = StartGameEngine();
    Scripts::Get().Initialize();
    GameObject* floor = world().CreateObject("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    // The box is 1 m thick and centred at -0.5, so its top lies at height 0.
    floor->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
    CameraManager::Get().Initialize();
    CameraManager::Get().AddCamera();
    CharacterManager::Get().Initialize();
  }

  void TearDown() override {
    engine_.reset();
    SceneManager::Reset();
    gameState_.Reset();
    ResetClocks();
  }

  // Time and Random are static and outlive a test. The fixed seed makes random picks repeat from
  // run to run.
  static void ResetClocks() {
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(Time::kDefaultFixedDeltaTime);
    Random::Seed(5);
  }

  // The hero at aPosition with his input on, after his first frame.
  Gorvak& PlaceHero(const glm::vec3& aPosition = glm::vec3(0.0f)) {
    SpawnData spawnData;
    spawnData.position = aPosition;
    // EXPECT rather than ASSERT, which would need a function returning void.
    EXPECT_EQ(CharacterManager::Get().AddCharacter("Gorvak", CharacterManager::CONTROLLER::User, spawnData),
              PlacementResult::Placed);
    auto* hero = dynamic_cast<Gorvak*>(Scripts::Get().gorvak.get());
    EXPECT_NE(hero, nullptr);
    CameraManager::Get().UpdateSettings("Gorvak");
    hero->AllowInput(true);
    Step();
    hero_ = hero;
    return *hero;
  }

  World& world() { return engine_->world(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Step();
  }

  // Effects playing now whose clip name starts so ("GorvakHit").
  int Playing(const std::string& prefix) const {
    int count = 0;
    for (const Handle<AudioSource>& source : AudioManager::Get().effectsAudioSources) {
      // Matches the beginning of the name only, so all numbered variants count together. Sources
      // that are gone or have no clip are skipped.
      if (source && source->clip && source->clip->name().rfind(prefix, 0) == 0) ++count;
    }
    return count;
  }

  static ProjectileData Shot(float damage) {
    ProjectileData shot;
    shot.damage = damage;
    return shot;
  }

  GameState gameState_;
  std::unique_ptr<Engine> engine_;
  // Turns false once his behaviour is destroyed, which a plain reference could not show.
  Handle<Gorvak> hero_;
};

}  // namespace gorvak::test
