#include <string>

#include "MenuFixture.h"
#include "interface/LoaderScript.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace gorvak::test {
namespace {

// The loading scene as the shipped one lays it out (built in code), with or
// without the start-up object that start-up leaves behind, and a city that
// marks itself.
class LoaderTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    SceneManager::Register("StartUp", [](World& world) { world.CreateObject("StartUpMarker"); });
    SceneManager::Register("Loading", [this](World& world) { BuildLoading(world); });
    SceneManager::Register("Game", [](World& world) { world.CreateObject("City"); });
    SceneManager::SetBuildList({"StartUp", "Loading", "Game"});
  }

  void BuildLoading(World& world) {
    GameObject* loader = world.CreateObject("Loader");
    loader->AddComponent<Canvas>();
    loader->AddComponent<RectTransform>();
    GameObject* panel = world.CreateObject("PreloaderPanel", loader);
    GameObject* bar = world.CreateObject("LoadingBar", panel);
    fill_ = world.CreateObject("Fill", bar);
    world.CreateObject("Text", bar)->AddComponent<Text>();
    world.CreateObject("FadeIn", panel)->SetActive(false);
    world.CreateObject("FadeOut", panel)->SetActive(false);
    loader->AddComponent<LoaderScript>();
  }

  // Keeps a start-up object across the load, as start-up does.
  void KeepStartUp() { world().KeepAcrossLoads(world().CreateObject("StartUp")); }

  // Loads the loading scene and counts the frames until the city is there.
  int FramesUntilTheCity(int aLimit) {
    SceneManager::LoadScene("Loading");
    for (int frames = 1; frames <= aLimit; ++frames) {
      Run(1);
      if (SceneManager::ActiveSceneName() == "Game") return frames;
    }
    return -1;
  }

  GameObject* fill_ = nullptr;
};

TEST_F(LoaderTest, WithoutThePreloaderTheCityComesInTheFirstFrame) {
  KeepStartUp();
  Data::Get().preloader = false;
  LogCapture log;
  // The frame that opens the loading scene, then the loader's first frame.
  EXPECT_EQ(FramesUntilTheCity(10), 2);
  EXPECT_TRUE(log.Contains("[LoaderScript] Start called"));
  EXPECT_FALSE(log.Contains("[LoaderScript] LoadLevelSequence started"));
}

TEST_F(LoaderTest, WithThePreloaderTheBarFillsAtTheEndAndTheCityFollowsAfterFourSeconds) {
  KeepStartUp();
  Data::Get().preloader = true;
  SceneManager::LoadScene("Loading");
  Run(1);
  ASSERT_EQ(SceneManager::ActiveSceneName(), "Loading");
  GameObject* loader = world().Find("Loader");
  ASSERT_NE(loader, nullptr);
  GameObject* panel = loader->Find("PreloaderPanel");
  GameObject* fill = loader->Find("PreloaderPanel/LoadingBar/Fill");
  const Text* text = loader->Find("PreloaderPanel/LoadingBar/Text")->GetComponent<Text>();
  int frames = 1;
  float lastScale = 0.0f;
  bool sawEmpty = false;
  bool sawInBetween = false;
  while (SceneManager::ActiveSceneName() == "Loading" && frames < 600) {
    Run(1);
    ++frames;
    if (SceneManager::ActiveSceneName() != "Loading") break;
    EXPECT_TRUE(panel->activeSelf());
    lastScale = fill->transform().localScale().x;
    sawEmpty = sawEmpty || lastScale == 0.0f;
    sawInBetween = sawInBetween || (lastScale > 0.0f && lastScale < 1.0f);
    if (frames == 30) {
      EXPECT_EQ(text->text, KLocalization::Get("LoadingText"));
    }
  }
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
  // 1 s fade in, 1 s, the city ready at once, 1 s full bar, 1 s fade out.
  EXPECT_NEAR(frames / 60.0, 4.0, 0.1);
  EXPECT_TRUE(sawEmpty);
  EXPECT_FALSE(sawInBetween);
  EXPECT_FLOAT_EQ(lastScale, 1.0f);
}

TEST_F(LoaderTest, WithoutStartUpItHandsOverToStartUpAndDoesNothingElse) {
  Data::Get().preloader = false;
  LogCapture log;
  SceneManager::LoadScene("Loading");
  Run(3);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "StartUp");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LoaderScript] Switching to StartUp scene!"));
  EXPECT_FALSE(log.Contains("[LoaderScript] Start called"));
}

// The loader waits for the city by its name, wherever the build list puts it.
TEST_F(LoaderTest, FindsTheCityByNameInTheIntroBuildList) {
  SceneManager::Register("IntroScene", [](World& world) { world.CreateObject("LogoSceneCanvas"); });
  SceneManager::SetBuildList({"IntroScene", "StartUp", "Loading", "Game"});
  KeepStartUp();
  Data::Get().preloader = true;
  EXPECT_NEAR(FramesUntilTheCity(600) / 60.0, 4.0, 0.1);
}

}  // namespace
}  // namespace gorvak::test
