#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TestTempDir.h"
#include "characters/CharacterData.h"
#include "data/Data.h"
#include "data/DataDictionary.h"
#include "data/GameData.h"
#include "data/TextLoader.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/ResourceStore.h"
#include "startup/GameClasses.h"
#include "startup/GameState.h"
#include "support/GameEngine.h"
#include "weapons/ProjectileManager.h"
#include "weapons/WeaponManager.h"

namespace gorvak::test {

// A headless engine with the shipped templates and shared data, and an
// owner "Owner" standing at the origin facing +Z with its bone
// "Gorvak R Hand" 1.4 m up and 0.3 m to the right.
class HandWeaponFixture : public ::testing::Test {
 protected:
  GameState gameState_;

  static constexpr float kFrame = 1.0f / 60.0f;
  static inline const glm::vec3 kHandPosition{0.3f, 1.4f, 0.0f};

  void SetUp() override {
    engine_ = StartGameEngine();
    Paths::SetAssetsDir(GORVAK_DEFAULT_ASSETS_DIR);
    UseSharedData(ReadTestFile(std::filesystem::path(Paths::AssetsDir()) / "SharedData.txt"));
    owner_ = world().CreateObject("Owner");
    hand_ = world().CreateObject("Gorvak R Hand", owner_);
    hand_->transform().SetPosition(kHandPosition);
    WeaponManager::Get().Initialize();
    ProjectileManager::Get().Initialize();
  }

  void TearDown() override { engine_.reset(); }

  // The shared data of the shipped text with these lines added to its sets
  // ("Weapons_Begin\nScatter [...]\nWeapons_End\n" adds an entry).
  void UseSharedData(const std::string& aText) {
    Data::Get().Shared = std::make_shared<DataDictionary>();
    TextLoader::LoadText(aText, *Data::Get().Shared);
  }
  void AddEntries(const std::string& aSet, const std::string& aLines) {
    DataDictionary extra;
    TextLoader::LoadText(aSet + "_Begin\n" + aLines + "\n" + aSet + "_End\n", extra);
    DataDictionary& set = Data::Get().Shared->At(aSet).d();
    for (const auto& [name, entry] : extra.At(aSet).d()) set.Set(name, entry);
  }

  std::shared_ptr<CharacterData> Record(bool anAI, const std::string& aWeapon = "") {
    auto record = std::make_shared<CharacterData>();
    record->prefab = "Gorvak";
    record->AI = anAI;
    record->weapon = aWeapon;
    return record;
  }

  void Buy(const std::string& aShopItem) { GameData::Get().boughtShopItems.push_back(aShopItem); }

  World& world() { return engine_->world(); }
  void Step() { engine_->Step(); }
  int Shots() const { return ProjectileManager::Get().projectileCounter; }

  std::unique_ptr<Engine> engine_;
  GameObject* owner_ = nullptr;
  GameObject* hand_ = nullptr;
};

}  // namespace gorvak::test
