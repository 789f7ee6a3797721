#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdsScript.h"

#include "TestTempDir.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "interface/KLocalization.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/ResourceStore.h"
#include "platform/storage/PersistentStore.h"
#include "startup/GameClasses.h"
#include "startup/GameState.h"
#include "startup/Scripts.h"
#include "support/GameEngine.h"

namespace gorvak::test {

// Stands in for the interface controller: records the operations the menu
// panels call on it, in order ("Fade FadeWhiteShort", "EndMenu", ...).
class RecordingController : public Behaviour {
 public:
  std::vector<std::string> calls;

 protected:
  void DefineOperations(Operations& operations) override {
    for (const char* name : {"Fade", "EndMenu", "SetSelectedGameObject", "SetModalPanel"}) {
      operations.Define(name, [this, name](std::string_view argument) {
        calls.push_back(argument.empty() ? std::string(name) : std::string(name) + " " + std::string(argument));
      });
    }
  }
};

// A headless engine with the host services, the shipped assets and
// templates, the shipped globals and shared data, the base language, and a
// recording stand-in for the interface controller. Every frame is 1/60 s.
class MenuFixture : public ::testing::Test {
 protected:
  GameState gameState_;

  void SetUp() override {
    Paths::SetAssetsDir(GORVAK_DEFAULT_ASSETS_DIR);
    PersistentStore::OpenInMemory();
    Time::SetTimeScale(1.0f);
    engine_ = StartGameEngine();
    Data::Get().Initialize(ShippedText("Texts/Globals.txt"), ShippedText("SharedData.txt"));
    KLocalization::Get().SetLanguage("English (US)");
    GameObject* holder = world().CreateObject("StandInController");
    controller_ = holder->AddComponent<RecordingController>();
    Scripts::Get().interfaceScript = controller_;
    // "Ads", as start-up makes it.
    AdsScript::EnsureInstance(world());
  }

  void TearDown() override {
    engine_.reset();
    SceneManager::Reset();
  }

  static std::string ShippedText(const std::string& aPath) {
    return ReadTestFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/" + aPath);
  }

  World& world() { return engine_->world(); }

  void Run(int aFrames) {
    for (int i = 0; i < aFrames; ++i) engine_->Step();
  }

  // Plays input steps, numbered by the engine's frames.
  void PlayInput(const std::string& aScript) {
    engine_->GetSystem<InputSystem>()->SetScript(InputScript::Parse(aScript, "MenuTestInput.txt"));
  }

  std::uint64_t frame() const { return Time::frameCount(); }

  GameObject* Copy(const std::string& aTemplate, GameObject* aParent = nullptr) {
    const GameObject* original = ResourceStore::LoadTemplate(aTemplate);
    EXPECT_NE(original, nullptr) << aTemplate;
    return original ? world().Instantiate(*original, aParent) : nullptr;
  }

  bool Shown(const GameObject* aFrom, const std::string& aPath) const {
    const GameObject* object = aFrom->Find(aPath);
    return object && object->activeInHierarchy();
  }

  std::unique_ptr<Engine> engine_;
  RecordingController* controller_ = nullptr;
};

}  // namespace gorvak::test
