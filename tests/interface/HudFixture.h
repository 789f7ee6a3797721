/*
 * Starts a whole engine for each test and lets the test body drive it frame by frame. The tests
 * set up a mission record, then the hero, then the HUD, change fields on them, and call Step or
 * Seconds before reading the result. Reading goes through Element, which searches below panel_, so
 * the readers built on it need ShowHud first. Objects live in the world of engine_, and pointers
 * to them are no good once TearDown has dropped it.
 */
#pragma once

// The HUD as a running mission shows it: the shipped data, language and
// atlases, the shipped GamePanel template under a canvas, the hero on a
// floor, and a mission record in progress. Sounds played are logged, so a
// test reads them from a LogCapture.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camera/CameraManager.h"
#include "characters/CharacterManager.h"
#include "characters/Gorvak.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "interface/AtlasManager.h"
#include "interface/GamePanel.h"
#include "interface/KLocalization.h"
#include "missions/MissionData.h"
#include "missions/MissionManager.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/ResourceStore.h"
#include "platform/storage/PersistentStore.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "startup/GameClasses.h"
#include "startup/GameState.h"
#include "startup/Scripts.h"
#include "support/GameEngine.h"

namespace gorvak::test {

// GoogleTest makes a new object for each test, but the managers reached through Get() are shared
// by the whole process, which is why state is reset at both ends.
class HudFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes first because the files read below are found through this folder.
    Paths::SetAssetsDir(GORVAK_DEFAULT_ASSETS_DIR);
    PersistentStore::OpenInMemory();
    ResetClocks();
    // Cleared before the data is loaded, so what an earlier test left behind does not mix with it.
    gameState_.Reset();
    Data::Get().Initialize(ReadWholeFile(Paths::AssetsDir() + "/Texts/Globals.txt"),
                           ReadWholeFile(Paths::AssetsDir() + "/SharedData.txt"));
    // From here on world() may be used. Before this line engine_ is null.
    engine_ = StartGameEngine();
    Scripts::Get().Initialize();
    KLocalization::Get().SetLanguage("English (US)");
    AtlasManager::Get().Initialize();
    GameData::Get().soundDebug = true;
    GameData::Get().skipGetReady = true;
    GameObject* floor = world().CreateObject("Floor");
    // The box is one unit thick and centred at -0.5, which puts its top at height 0.
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
    CameraManager::Get().Initialize();
    CameraManager::Get().AddCamera();
    CharacterManager::Get().Initialize();
  }

  void TearDown() override {
    // The engine goes before the scene and the game state are reset, so no frame can run on
    // cleared state.
    engine_.reset();
    SceneManager::Reset();
    gameState_.Reset();
    ResetClocks();
  }

  // Tests change the time scale, one of them to 0.1, and a later test would otherwise run slowed.
  // The fixed seed makes random choices the same on each run.
  static void ResetClocks() {
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(Time::kDefaultFixedDeltaTime);
    Random::Seed(5);
  }

  World& world() { return engine_->world(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Step();
  }
  // Counts 60 frames to the second. The added half rounds to the nearest frame, so a product just
  // under a whole number does not lose one: 2.9 seconds give 174.
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // The running mission: ten enemies to go.
  MissionData& RunMission() {
    MissionManager& missions = MissionManager::Get();
    // Each call makes a new record, with score and time at their defaults. A reference from an
    // earlier call does not lead to it.
    missions.missionData = std::make_shared<MissionData>();
    missions.missionData->mission = 1;
    missions.missionData->target = "Enemy";
    missions.missionData->targetAmount = 10;
    missions.missionData->targetsLeft = 10;
    missions.missionInProgress = true;
    missions.missionState = MissionState::InProgress;
    return *missions.missionData;
  }

  // The hero, with his own frame step on or off. Off, his fields are what a
  // test sets (his vehicle data, what lies under the mouse).
  Gorvak& PlaceHero(bool stepping = true) {
    SpawnData spawnData;
    EXPECT_EQ(CharacterManager::Get().AddCharacter("Gorvak", CharacterManager::CONTROLLER::User, spawnData),
              PlacementResult::Placed);
    auto* hero = dynamic_cast<Gorvak*>(Scripts::Get().gorvak.get());
    EXPECT_NE(hero, nullptr);
    CameraManager::Get().UpdateSettings("Gorvak");
    // One frame runs with the hero still enabled, even when his step is to be off afterwards.
    Step();
    if (!stepping) hero->SetEnabled(false);
    return *hero;
  }

  // The shipped HUD, shown; its introduction is skipped.
  GamePanel& ShowHud() {
    GameObject* root = world().CreateObject("Interface");
    root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>();
    const GameObject* original = ResourceStore::LoadTemplate("Prefabs/Interface/GamePanel");
    // Throws because GoogleTest's fatal assertions need a function that returns void. The
    // exception still fails the test.
    if (!original) throw std::runtime_error("no HUD template");
    panel_ = world().Instantiate(*original, root);
    panel_->SetActive(true);
    Step(2);
    auto* hud = panel_->GetComponent<GamePanel>();
    if (!hud) throw std::runtime_error("the HUD template has no GamePanel");
    return *hud;
  }

  // The path starts below the panel, as in "Score/ScoreValue". A wrong one throws, so a typing
  // error cannot pass for a hidden element.
  GameObject& Element(const std::string& path) const {
    GameObject* found = panel_->Find(path);
    if (!found) throw std::runtime_error("no element " + path);
    return *found;
  }
  // Reads the element's own switch and not those of its parents, so a child of a hidden box can
  // still count as shown.
  bool Shown(const std::string& path) const { return Element(path).activeSelf(); }
  std::string TextOf(const std::string& path) const { return Element(path).GetComponent<Text>()->text; }
  // Empty both when there is no image and when the image has no sprite.
  std::string SpriteOf(const std::string& path) const {
    const UiImage* image = Element(path).GetComponent<UiImage>();
    return image && image->sprite ? image->sprite->name : "";
  }

  // The sounds played since the capture began, in order.
  static std::vector<std::string> Sounds(const LogCapture& log) {
    static const std::string kPrefix = "[AudioManager] PlaySFX ";
    std::vector<std::string> sounds;
    for (const LogCapture::Line& line : log.Lines()) {
      // Cuts off the prefix, so tests compare bare names such as "Interface/Hit".
      if (line.text.rfind(kPrefix, 0) == 0) sounds.push_back(line.text.substr(kPrefix.size()));
    }
    return sounds;
  }

  GameState gameState_;
  std::unique_ptr<Engine> engine_;
  // Belongs to the world and stays null until ShowHud has run.
  GameObject* panel_ = nullptr;
};

}  // namespace gorvak::test
