#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/ResourceStore.h"
#include "startup/GameClasses.h"
#include "startup/GameState.h"
#include "startup/MissionRunOptions.h"

namespace gorvak::test {

// An engine with every host service that has loaded one of the game's scenes
// from the real assets folder. Headless unless asked for pictures, which come
// through SDL's off-screen driver and software OpenGL.
class CityFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterHostClasses();
    RegisterGameClasses();
    ContentFiles::InstallTemplateLoader();
  }

  // The scenes are only looked at, as by --view-scene: the level stays idle
  // instead of going to start-up first.
  void StartEngine(bool pictures, int width = 320, int height = 180) {
    MissionRunOptions::Get().viewingScene = true;
    Paths::SetAssetsDir(GORVAK_DEFAULT_ASSETS_DIR);
    ResourceStore::ClearTemplateCache();
    ContentFiles::RegisterSceneFiles();
    EngineSettings settings;
    if (pictures) {
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      settings.headless = false;
      settings.width = width;
      settings.height = height;
    }
    engine = std::make_unique<Engine>(settings);
    AddHostServices(*engine);
  }

  void LoadScene(const std::string& name) {
    SceneManager::Reset();
    SceneManager::LoadScene(name);
    engine->Step();  // the scene is built at the end of this frame
    engine->Step();  // and its colliders are in the physics world from here
  }

  // The game's managers, which the scene's behaviours (the sky camera) reach.
  GameState gameState_;

  void TearDown() override {
    engine.reset();
    MissionRunOptions::Get().viewingScene = false;
    SceneManager::Reset();
  }

  World& world() { return engine->world(); }

  std::unique_ptr<Engine> engine;
};

}  // namespace gorvak::test
