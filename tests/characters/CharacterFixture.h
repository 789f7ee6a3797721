#pragma once

// A headless world with the game's classes and a few character types of the
// test's own: a walker (an AI with a plain controller) whose set-up can be
// told to fail, and templates for them.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "TestTempDir.h"
#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/resources/ResourceStore.h"
#include "platform/storage/PersistentStore.h"
#include "startup/GameClasses.h"
#include "startup/GameState.h"

namespace gorvak::test {

inline constexpr const char* kCharacterShared =
    "Characters_Begin\n"
    "Walker [#prefab:Walker,#health:40.0,#maxHealth:40.0,#speed:7.0,#score:100]\n"
    "Broken [#prefab:Walker,#health:40.0]\n"
    "Missing [#prefab:Nowhere,#health:40.0]\n"
    "Unregistered [#prefab:Walker,#health:40.0]\n"
    "NotACharacter [#prefab:Walker,#health:40.0]\n"
    "Stranger [#prefab:Walker]\n"
    "BadKind [#prefab:Walker,#health:40]\n"
    "Characters_End\n";

// A character whose class only takes a plain controller; the type "Broken"
// fails its set-up half way, after the capsule and motor are on.
class TestWalker : public Character {
 public:
  void InitializeSpecific() override {
    allowInput = true;
    characterData->AI = true;
    auto* input = gameObject().AddComponent<CharacterInputController>();
    input->SetEnabled(false);
    controller = input;
    if (type == "Broken") throw std::runtime_error("the walker's legs are missing");
  }
};

class CharacterFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    PersistentStore::OpenInMemory();
    ResetGlobals();
    Data::Get().Initialize(ReadTestFile(Paths::AssetsDir() + "/Texts/Globals.txt"), SharedText());
    engine_ = std::make_unique<Engine>(EngineSettings{});
    RegisterHostClasses();
    RegisterGameClasses();
    ComponentRegistry::Register<TestWalker>("TestWalker");
    ResourceStore::RegisterTemplate("Prefabs/Test/Walker_Prefab", [] {
      auto root = GameObject::CreateDetached("Walker_Prefab");
      root->AdoptDetachedChild(GameObject::CreateDetached("Walker"));
      return root;
    });
    CharacterManager& manager = CharacterManager::Get();
    for (const char* type : {"Walker", "Broken", "Missing"})
      manager.classes.push_back({type, "TestWalker", "Test/", true});
    manager.classes.push_back({"Unregistered", "NoSuchClass", "Test/", true});
    manager.classes.push_back({"NotACharacter", "Spawner", "Test/", true});
    manager.Initialize();
  }

  void TearDown() override {
    engine_.reset();
    SceneManager::Reset();
    ResetGlobals();
  }

  virtual std::string SharedText() const { return kCharacterShared; }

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
  GameObject& Holder() { return *CharacterManager::Get().characterHolder; }

  // A character of aType made by hand under the holder (for the searches
  // over the holder), standing at aPosition.
  TestWalker* PlaceByHand(const std::string& aType, const glm::vec3& aPosition) {
    GameObject* object = world().CreateObject(aType, &Holder());
    object->transform().SetPosition(aPosition);
    auto* walker = object->AddComponent<TestWalker>();
    walker->type = aType;
    return walker;
  }

  GameState gameState_;  // outlives the engine and the scene
  std::unique_ptr<Engine> engine_;
};

}  // namespace gorvak::test
