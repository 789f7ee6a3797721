#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "interface/InterfaceScript.h"
#include "interface/KLocalization.h"
#include "missions/MissionManager.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputConfig.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyboardMouse.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/ResourceStore.h"
#include "platform/storage/PersistentStore.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "startup/GameClasses.h"
#include "startup/GameState.h"
#include "startup/MissionRunOptions.h"
#include "startup/Scripts.h"
#include "support/GameEngine.h"

namespace gorvak::test {

// The level as the interface sees it: it records what it is asked and
// pauses and resumes as the level behaviour does (time scale, Data::pause,
// the interface's own pause screen). It reads the pause keys each frame.
class RecordingLevel : public Behaviour {
 public:
  std::vector<std::string>* trace = nullptr;

 protected:
  void Awake() override {
    Scripts::Get().levelScript = this;
    CameraManager::Get().Initialize();
    CameraManager::Get().AddCamera();
  }
  void Update() override {
    if (Data::Get().scene == "Level" && Scripts::Get().inputManager) Scripts::Get().inputManager->Update();
  }
  void DefineOperations(Operations& operations) override {
    operations.Define("StartLevel", [this] { Record("StartLevel"); });
    operations.Define("PauseGame", [this] {
      if (Data::Get().pause) return;
      Record("PauseGame");
      Time::SetTimeScale(0.0f);
      Interface()->PauseGame();
      Data::Get().pause = true;
    });
    operations.Define("UnPauseGame", [this] {
      if (!Data::Get().pause) return;
      Record("UnPauseGame");
      Time::SetTimeScale(1.0f);
      Interface()->UnPauseGame();
      Data::Get().pause = false;
    });
    operations.Define("RetryGame", [this] { Record("RetryGame"); });
    operations.Define("QuitGame", [this] { Record("QuitGame"); });
  }

 private:
  static InterfaceScript* Interface() { return static_cast<InterfaceScript*>(Scripts::Get().interfaceScript.get()); }
  void Record(const std::string& call) {
    if (trace) trace->push_back("level " + call);
  }
};

// A behaviour on a sub-panel that hears the names the controller passes on,
// or a modal panel's close.
class RecordingPanel : public Behaviour {
 public:
  std::vector<std::string>* trace = nullptr;

 protected:
  void DefineOperations(Operations& operations) override {
    operations.Define("OnButton", [this](std::string_view name) { Record("OnButton " + std::string(name)); });
    operations.Define("Close", [this] {
      Record("Close");
      gameObject().SetActive(false);
    });
    operations.Define("SkipMenuPanelSequence", [this] { Record("SkipMenuPanelSequence"); });
  }

 private:
  void Record(const std::string& call) {
    if (trace) trace->push_back(gameObject().name() + " " + call);
  }
};

// A headless engine with the shipped data and the interface of the game
// scene: the shipped panel templates under the root "Interface", the menu's
// pages as small stand-ins with their buttons, the camera anchors, the menu
// scenery and the event system, and a recording level. Sounds played are
// logged in order (`Sounds()`), and the level's calls and the sub-panels'
// calls go to `trace`.
class InterfaceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths::SetAssetsDir(GORVAK_DEFAULT_ASSETS_DIR);
    PersistentStore::OpenInMemory();
    gameState_.Reset();
    MissionRunOptions::Get() = MissionRunOptions{};
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(Time::kDefaultFixedDeltaTime);
    Data::Get().Initialize(ReadWholeFile(Paths::AssetsDir() + "/Texts/Globals.txt"),
                           ReadWholeFile(Paths::AssetsDir() + "/SharedData.txt"));
    engine_ = StartGameEngine();
    Scripts::Get().Initialize();
    KLocalization::Get().SetLanguage("English (US)");
    GameData::Get().soundDebug = true;
    Data::Get().splash = false;
    Data::Get().controllerUseDetected = false;
    interface_ = nullptr;
    trace_.clear();
  }

  void TearDown() override {
    engine_.reset();
    SceneManager::Reset();
    gameState_.Reset();
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(Time::kDefaultFixedDeltaTime);
  }

  World& world() { return engine_->world(); }
  InputSystem& input() { return *engine_->GetSystem<InputSystem>(); }

  GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    GameObject* object = world().CreateObject(name, parent);
    return object;
  }

  // A panel element with a rectangle; a button when asked.
  GameObject* Element(const std::string& name, GameObject* parent, glm::vec2 position, bool button) {
    GameObject* object = Make(name, parent);
    object->AddComponent<RectTransform>()->Place(glm::vec2(0.5f), position, glm::vec2(200.0f, 50.0f));
    object->AddComponent<UiImage>();
    if (button) object->AddComponent<Button>();
    return object;
  }

  GameObject* Page(const std::string& name, GameObject* root, const std::vector<std::string>& buttons) {
    GameObject* page = Make(name, root);
    page->AddComponent<RectTransform>()->Stretch();
    float y = 150.0f;
    for (const std::string& button : buttons) {
      Element(button, page, glm::vec2(0.0f, y), true);
      y -= 70.0f;
    }
    return page;
  }

  GameObject* Template(const std::string& path, GameObject* root) {
    const GameObject* original = ResourceStore::LoadTemplate(path);
    if (!original) throw std::runtime_error("no template " + path);
    return world().Instantiate(*original, root);
  }

  // Builds the scene; the interface starts in the next frame. The level is
  // made before the interface or after it (the order their frame steps go in).
  InterfaceScript* Build(bool levelFirst = true) {
    world().KeepAcrossLoads(Make("StartUp"));
    if (levelFirst) MakeLevel();
    for (const char* anchor :
         {"StartMenuCamera_Dummy", "EndMenuCamera_Dummy", "MenuCamera_Dummy", "MissionSelectCamera_Dummy",
          "ShopCamera_Dummy", "AchievementsCamera_Dummy", "CreditsCamera_Dummy", "SettingsCamera_Dummy",
          "HelpCamera_Dummy", "ZelkaCamera_Dummy"}) {
      Make(anchor);
    }
    Make("MenuObjects")->SetActive(false);
    Make("EventSystem")->AddComponent<EventSystem>();
    GameObject* root = Make("Interface");
    root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>();
    Template("Prefabs/Interface/PreloaderPanel", root);
    Page("SplashPanel", root, {"SplashButton"});
    Page("MenuPanel", root, {"PlayButton", "ShopButton", "CreditsButton", "QuitApplicationButton"});
    GameObject* missionSelect = Page("MissionSelectPanel", root, {"MissionSelectBackButton", "NextPageButton"});
    missionSelect->AddComponent<RecordingPanel>()->trace = &trace_;
    Template("Prefabs/Interface/ShopPanel", root)->AddComponent<RecordingPanel>()->trace = &trace_;
    Template("Prefabs/Interface/AchievementsPanel", root);
    GameObject* credits = Page("CreditsPanel", root, {"CreditsBackButton"});
    Element("Version", credits, glm::vec2(0.0f, -200.0f), false)->AddComponent<Text>();
    Template("Prefabs/Interface/EndGamePanel", root);
    Template("Prefabs/Interface/GamePanel", root);
    Template("Prefabs/Interface/ResultsPanel", root);
    Template("Prefabs/Interface/GameOverPanel", root);
    Template("Prefabs/Interface/PausePanel", root);
    Template("Prefabs/Interface/ConfirmationPanel", root);
    Template("Prefabs/Interface/SettingsPanel", root)->AddComponent<RecordingPanel>()->trace = &trace_;
    Page("HelpPanel", root, {"HelpBackButton"});
    Template("Prefabs/Interface/OptionsPanel", root);
    Template("Prefabs/Interface/OverlayPanel", root);
    Template("Prefabs/Interface/AchievementPanel", root);
    Template("Prefabs/Interface/FadePanel", root);
    interface_ = root->AddComponent<InterfaceScript>();
    interface_->quitApplication = [this] { trace_.push_back("quit"); };
    if (!levelFirst) MakeLevel();
    return interface_;
  }

  void MakeLevel() { Make("Level")->AddComponent<RecordingLevel>()->trace = &trace_; }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_->Step();
  }
  // Frames of 1/60 s covering that much game time at time scale 1.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // The panels on, without the holders that are always on.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const std::string& name : interface_->ShownPanels()) {
      if (name != "OverlayPanel" && name != "FadePanel" && name != "AchievementPanel") shown.push_back(name);
    }
    return shown;
  }

  // The fade children that are on.
  std::vector<std::string> Fades() const {
    std::vector<std::string> on;
    for (const auto& fade : interface_->panel(InterfaceScript::Panel::Fade)->children()) {
      if (fade->activeSelf()) on.push_back(fade->name());
    }
    return on;
  }

  // The sounds played since the capture began, in order.
  static std::vector<std::string> Sounds(const LogCapture& log, std::size_t from = 0) {
    static const std::string kPrefix = "[AudioManager] PlaySFX ";
    std::vector<std::string> sounds;
    for (std::size_t i = from; i < log.Lines().size(); ++i) {
      const std::string& text = log.Lines()[i].text;
      if (text.rfind(kPrefix, 0) == 0) sounds.push_back(text.substr(kPrefix.size()));
    }
    return sounds;
  }

  std::string CameraSetting() const {
    const auto& data = CameraManager::Get().activeCameraData;
    return data ? data->settings : "";
  }
  std::string CameraTarget() const {
    const CameraValue value = CameraManager::Get().GetSetting("target");
    const auto* object = std::get_if<Handle<GameObject>>(&value);
    return object && *object ? (*object)->name() : "";
  }

  // A key pressed in one frame and let go in the next, as the window sends
  // it: the devices and the event system both hear it.
  void TapKey(const char* key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(ScancodeFromKeyName(key));
    input().DeliverScripted(event);
    Frames(1);
    event.type = SDL_KEYUP;
    input().DeliverScripted(event);
    Frames(1);
  }

  GameState gameState_;
  std::unique_ptr<Engine> engine_;
  InterfaceScript* interface_ = nullptr;
  std::vector<std::string> trace_;
};

}  // namespace gorvak::test
