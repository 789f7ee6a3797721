#include <string>

#include <gtest/gtest.h>

#include "StartUpFixture.h"
#include "camera/AmbientManager.h"
#include "camera/CameraManager.h"
#include "camera/SkyboxCameraScript.h"
#include "interface/AtlasManager.h"
#include "interface/KLocalize.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "resources/PoolManager.h"

namespace gorvak::test {
namespace {

// What the level does when its scene opens, before it has behaviours of its
// own: it registers, makes its camera, and mission set-up makes a pool.
class StandInLevel : public Behaviour {
 protected:
  void Awake() override {
    Scripts::Get().levelScript = this;
    CameraManager::Get().Initialize();
    CameraManager::Get().AddCamera();
    PoolManager::Get().Initialize();
    PoolManager::Get().CreatePool("World/", "Skybox", 2);
  }
  void OnDestroy() override {
    if (Scripts::Get().levelScript.get() == this) Scripts::Get().levelScript.reset();
  }
};

// The figures a leak would change.
struct Census {
  std::size_t objects = 0;
  std::size_t registries = 0;
  std::size_t cameras = 0;
  std::size_t pools = 0;
  std::size_t localized = 0;
  std::size_t skyCameras = 0;
  std::size_t sounds = 0;

  bool operator==(const Census&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Census& c) {
  return out << "objects " << c.objects << ", registries " << c.registries << ", cameras " << c.cameras
             << ", pools " << c.pools << ", localized " << c.localized << ", sky cameras " << c.skyCameras
             << ", sounds " << c.sounds;
}

class GameStateTest : public StartUpFixture {
 protected:
  void SetUp() override {
    StartUpFixture::SetUp();
    ComponentRegistry::Register<StandInLevel>("StandInLevel");
    SceneManager::Register(BuildScenes::kGame, [](World& world) {
      world.CreateObject("City");
      world.CreateObject("Level")->AddComponent<StandInLevel>();
      GameObject* sky = world.CreateObject("SkyCamera");
      sky->AddComponent<Camera>();
      sky->AddComponent<SkyboxCameraScript>();
      GameObject* title = world.CreateObject("Title");
      title->AddComponent<Text>();
      title->AddComponent<KLocalize>()->Key = "Play";
    });
  }

  // The level's retry (again) or quit (back to the menu): resume, mark the
  // retry, stop every sound, then open "Game" afresh.
  void Reload(bool retry) {
    Data::Get().retried = retry;
    Scripts::Get().audioManager->StopAllAudio();
    SceneManager::LoadScene(BuildScenes::kGame);
    Run(2);
  }

  Census Count() const {
    const AudioManager& audio = *Scripts::Get().audioManager;
    return Census{engine_->world().ObjectCount(),
                  gameState_.RegistrySize(),
                  CameraManager::Get().cameraList.size(),
                  PoolManager::Get().availablePools.size(),
                  KLocalization::Get().localizeGameObjects.size(),
                  AmbientManager::Get().skyCameras.size(),
                  audio.effectsAudioSources.size() + audio.musicAudioSources.size()};
  }
};

TEST_F(GameStateTest, AHundredReloadsOfTheGameSceneLeaveTheSameObjectsAndRegistries) {
  StartUp();
  ASSERT_NE(Scripts::Get().audioManager, nullptr);
  GameData::Get().cash = 4321;
  Reload(true);
  const Census first = Count();
  ASSERT_EQ(first.cameras, 1u);
  ASSERT_EQ(first.pools, 1u);
  ASSERT_EQ(first.localized, 1u);
  ASSERT_EQ(first.skyCameras, 1u);
  const std::size_t progress = MissionManager::Get().missionProgress.size();

  for (int i = 0; i < 100; ++i) {
    const bool retry = i % 2 == 0;
    Reload(retry);
    ASSERT_EQ(Count(), first) << "after reload " << i + 1;
    ASSERT_EQ(Data::Get().retried, retry);
  }
  // What belongs to the whole run survives every reload.
  EXPECT_EQ(GameData::Get().cash, 4321);
  EXPECT_EQ(MissionManager::Get().missionProgress.size(), progress);
  EXPECT_EQ(CountNamed("StartUp"), 1u);
  EXPECT_EQ(CountNamed("GameAudio"), 1u);
  // The registry leads to the level of the scene now open, and its camera is
  // the active one.
  ASSERT_TRUE(Scripts::Get().levelScript);
  EXPECT_EQ(&Scripts::Get().levelScript->gameObject(), engine_->world().Find("Level"));
  ASSERT_TRUE(CameraManager::Get().activeCamera);
  EXPECT_EQ(CameraManager::Get().activeCamera.get(), CameraManager::Get().cameraList.front().get());
}

TEST_F(GameStateTest, ASceneChangeForgetsTheOldScenesBehavioursAndCameras) {
  StartUp();
  Reload(true);
  ASSERT_TRUE(Scripts::Get().levelScript);
  ASSERT_TRUE(CameraManager::Get().activeCameraData);
  ASSERT_TRUE(AtlasManager::Get().gorvak2IconsAtlas == nullptr);
  AtlasManager::Get().Initialize();
  Scripts::Get().interfaceScript = Scripts::Get().levelScript;

  // A scene without a level: nothing of the game scene may stay reachable.
  SceneManager::LoadScene(BuildScenes::kLoading);
  Run(1);
  EXPECT_FALSE(Scripts::Get().levelScript);
  EXPECT_FALSE(Scripts::Get().interfaceScript);
  EXPECT_TRUE(CameraManager::Get().cameraList.empty());
  EXPECT_FALSE(CameraManager::Get().activeCamera);
  EXPECT_EQ(CameraManager::Get().activeCameraData, nullptr);
  EXPECT_TRUE(PoolManager::Get().availablePools.empty());
  EXPECT_EQ(AtlasManager::Get().gorvak2IconsAtlas, nullptr);
  EXPECT_TRUE(KLocalization::Get().localizeGameObjects.empty());
  // The language chosen at start-up stays.
  EXPECT_EQ(KLocalization::Get().language(), "English (US)");
  EXPECT_TRUE(Data::Get().Globals);
}

TEST_F(GameStateTest, OneResetPutsEveryManagerBackAndStartUpRunsAgain) {
  StartUp();
  Reload(true);
  ASSERT_TRUE(StartUpCode::ranOnce());
  ASSERT_NE(ServiceSlot<AudioManager>::Find(), nullptr);
  GameData::Get().cash = 99;

  gameState_.Reset();
  EXPECT_FALSE(StartUpCode::ranOnce());
  EXPECT_EQ(Scripts::Get().audioManager, nullptr);
  // The audio manager that went is no longer reachable.
  EXPECT_EQ(ServiceSlot<AudioManager>::Find(), nullptr);
  EXPECT_EQ(Data::Get().Globals, nullptr);
  EXPECT_EQ(GameData::Get().cash, 0);
  EXPECT_FALSE(Data::Get().retried);
  EXPECT_EQ(KLocalization::Get().language(), "Example");
  EXPECT_EQ(gameState_.RegistrySize(), 0u);

  // A new game in the same process: the start-up scene runs start-up again.
  engine_->world().Destroy(engine_->world().Find("StartUp"));
  Run(1);
  EXPECT_EQ(CountNamed("GameAudio"), 0u);
  LogCapture log;
  StartUp();
  EXPECT_TRUE(StartUpCode::ranOnce());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[Scripts] Initialize()"));
  ASSERT_NE(Scripts::Get().audioManager, nullptr);
  EXPECT_EQ(ServiceSlot<AudioManager>::Find(), Scripts::Get().audioManager.get());
  EXPECT_EQ(GameData::Get().cash, 0);
}

TEST_F(GameStateTest, AStateMadeWhileAnotherLivesStandsInForItUntilItGoes) {
  StartUp();
  GameData::Get().cash = 7;
  AudioManager* audio = Scripts::Get().audioManager.get();
  {
    GameState inner;
    EXPECT_EQ(GameData::Get().cash, 0);
    EXPECT_EQ(ServiceSlot<AudioManager>::Find(), nullptr);
    EXPECT_FALSE(StartUpCode::ranOnce());
  }
  EXPECT_EQ(GameData::Get().cash, 7);
  EXPECT_EQ(&GameState::Get(), &gameState_);
  EXPECT_EQ(ServiceSlot<AudioManager>::Find(), audio);
  EXPECT_TRUE(StartUpCode::ranOnce());
  // The outer state hears of scene changes again.
  Reload(true);
  ASSERT_TRUE(Scripts::Get().levelScript);
  SceneManager::LoadScene(BuildScenes::kLoading);
  Run(1);
  EXPECT_FALSE(Scripts::Get().levelScript);
}

}  // namespace
}  // namespace gorvak::test
