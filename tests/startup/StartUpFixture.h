#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "TestTempDir.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "interface/KLocalization.h"
#include "missions/MissionManager.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/storage/PersistentStore.h"
#include "platform/ui/SpriteSheet.h"
#include "startup/BuildScenes.h"
#include "startup/GameClasses.h"
#include "startup/GameState.h"
#include "startup/Scripts.h"
#include "startup/StartUpCode.h"

namespace gorvak::test {

// A headless engine with input and sound, an assets folder of its own
// holding the globals and shared-data texts the test writes, and the three
// build scenes: "StartUp" with the start-up object, "Loading" and "Game"
// with one marker object each.
class StartUpFixture : public ::testing::Test {
 protected:
  // A fresh game state for every test, gone after TearDown.
  GameState gameState_;

  void SetUp() override {
    shippedAssets_ = Paths::AssetsDir();
    std::random_device seed;
    assets_ = std::filesystem::path(testing::TempDir()) /
              ("gorvak_startup_" + std::to_string(seed()) + "_" + std::to_string(seed()));
    std::filesystem::create_directories(assets_ / "Texts");
    WriteAsset("Texts/Globals.txt", ShippedGlobals());
    WriteAsset("SharedData.txt", ReadTestFile(std::filesystem::path(shippedAssets_) / "SharedData.txt"));
    Paths::SetAssetsDir(assets_.string());
    // Sheets are kept by resource path: one read from another assets folder
    // (or found missing in this one) must not stand in for the other's.
    SpriteSheet::ClearCache();

    PersistentStore::OpenInMemory();
    Application::Reset();
    SceneManager::Reset();

    engine_ = std::make_unique<Engine>(EngineSettings{});
    input_ = &engine_->AddSystem(std::make_unique<InputSystem>(
        InputConfig::Parse("\"Joystick Pause\" pad start\n", "StartUpTestInput.txt")));
    engine_->AddSystem(std::make_unique<AudioSystem>(AudioOutput::Loopback));
    RegisterHostClasses();
    RegisterGameClasses();
    SceneManager::Register(BuildScenes::kStartUp, [](World& world) {
      world.CreateObject("StartUp")->AddComponent<StartUpCode>();
    });
    SceneManager::Register(BuildScenes::kLoading, [](World& world) { world.CreateObject("Loader"); });
    SceneManager::Register(BuildScenes::kGame, [](World& world) { world.CreateObject("City"); });
    SceneManager::SetBuildList(BuildScenes::List());
  }

  void TearDown() override {
    engine_.reset();
    SceneManager::Reset();
    Paths::SetAssetsDir(shippedAssets_);
    SpriteSheet::ClearCache();
    std::error_code ignored;
    std::filesystem::remove_all(assets_, ignored);
  }

  std::string ShippedGlobals() const {
    return ReadTestFile(std::filesystem::path(shippedAssets_) / "Texts" / "Globals.txt");
  }

  // The shipped globals with one line's value changed ("Quality Simple" to
  // "Quality Ultra"); fails the test when the key is not there.
  std::string GlobalsWith(const std::string& aKey, const std::string& aValue) const {
    std::string text = ShippedGlobals();
    const std::size_t at = text.find("\n" + aKey + " ");
    EXPECT_NE(at, std::string::npos) << aKey;
    if (at == std::string::npos) return text;
    const std::size_t from = at + 1 + aKey.size() + 1;
    const std::size_t end = text.find_first_of(" \r\n", from);
    return text.replace(from, end - from, aValue);
  }

  void WriteAsset(const std::string& aPath, const std::string& aText) const {
    std::ofstream file(assets_ / aPath, std::ios::binary | std::ios::trunc);
    file << aText;
  }

  void Run(int aFrames) {
    for (int i = 0; i < aFrames; ++i) engine_->Step();
  }

  // Opens the scene "StartUp" and runs a few frames.
  void StartUp(int aFrames = 3) {
    SceneManager::LoadScene(BuildScenes::kStartUp);
    Run(aFrames);
  }

  std::size_t CountNamed(const std::string& aName) const {
    return engine_->world().FindAllByName(aName, true).size();
  }

  std::filesystem::path assets_;
  std::string shippedAssets_;
  std::unique_ptr<Engine> engine_;
  InputSystem* input_ = nullptr;
};

}  // namespace gorvak::test
