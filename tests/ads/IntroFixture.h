#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/GDPRManager.h"
#include "ads/LogoSceneScript.h"
#include "ads/RateSystem.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/app/LinkOpener.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/resources/ContentFiles.h"
#include "platform/storage/PersistentStore.h"
#include "startup/GameClasses.h"
#include "startup/GameState.h"
#include "support/GameEngine.h"

namespace gorvak::test {

// A headless engine with the shipped templates (the rating panel) and an
// empty store; links are opened through a recorder.
class IntroFixture : public ::testing::Test {
 protected:
  GameState gameState_;

  void SetUp() override {
    Paths::SetAssetsDir(GORVAK_DEFAULT_ASSETS_DIR);
    PersistentStore::OpenInMemory();
    engine_ = StartGameEngine();
    LinkOpener::SetEnabled(true);
    LinkOpener::SetLauncher([this](const std::string& url) {
      opened_.push_back(url);
      return true;
    });
  }

  void TearDown() override {
    LinkOpener::SetLauncher(nullptr);
    LinkOpener::SetEnabled(false);
    engine_.reset();
    SceneManager::Reset();
  }

  World& world() { return engine_->world(); }

  void Run(int aFrames) {
    for (int i = 0; i < aFrames; ++i) engine_->Step();
  }

  // Opens the intro scene with its parts as the shipped scene has them: the
  // canvas with its three buttons and the exit confirmation, and the consent
  // manager with its dialog. `consentFirst` makes the consent manager join
  // the world (and so start) before the intro's behaviour.
  void OpenIntro(bool aConsentFirst, bool aWpn) {
    SceneManager::Register("IntroScene", [this, aConsentFirst, aWpn](World& world) {
      GameObject* canvas = world.CreateObject("LogoSceneCanvas");
      for (const char* button : {"MenuButton", "RateButton", "ExitButton"}) world.CreateObject(button, canvas);
      world.CreateObject("BeforeExitPanel", canvas);
      GameObject* consent = world.CreateObject("ConsentManager");
      world.CreateObject("PrivacyMenu", consent);
      const auto addConsent = [&] {
        gdpr_ = consent->AddComponent<GDPRManager>();
        gdpr_->WPN = aWpn;
      };
      const auto addIntro = [&] { intro_ = canvas->AddComponent<LogoSceneScript>(); };
      if (aConsentFirst) {
        addConsent();
        addIntro();
      } else {
        addIntro();
        addConsent();
      }
    });
    SceneManager::SetBuildList({"IntroScene", "StartUp", "Loading", "Game"});
    SceneManager::LoadScene("IntroScene");
    Run(1);
  }

  std::unique_ptr<Engine> engine_;
  GDPRManager* gdpr_ = nullptr;
  LogoSceneScript* intro_ = nullptr;
  std::vector<std::string> opened_;
};

}  // namespace gorvak::test
