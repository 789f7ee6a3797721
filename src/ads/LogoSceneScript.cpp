/*
 * Runs the intro canvas: which of the menu, rate and exit buttons, the rating panel or the exit
 * confirmation the player sees. Awake prepares the language, the button bindings and the ads
 * object; the first Update then decides once what to show, from the consent dialog's state and the
 * stored values. After that, button presses and named operations switch between the states, mostly
 * through SetButtonsActive. While consent is pending the buttons stay hidden until GDPRManager
 * calls back with the answer.
 */
#include "ads/LogoSceneScript.h"

#include "ads/AdsScript.h"
#include "ads/GDPRManager.h"
#include "interface/KLocalization.h"
#include "interface/NamedButtons.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneReference.h"
#include "platform/core/World.h"
#include "platform/resources/ResourceStore.h"
#include "platform/storage/PersistentStore.h"
#include "startup/Languages.h"

namespace gorvak {

void LogoSceneScript::Awake() {
  // The intro comes before start-up, which chooses the language by the
  // build's branding: until then the texts read in the base language.
  if (!KLocalization::Get().localizationLoaded) KLocalization::Get().SetLanguage(Languages::kDefaultLanguage);
  BindNamedButtons(gameObject(), *this, [this](const std::string& name) { OnButton(name); });
  SetReferencedActive(gameObject(), beforeExitPanel, false);
  // The intro comes first: it makes "Ads", and start-up keeps that one.
  AdsScript::EnsureInstance(*gameObject().world());
}

void LogoSceneScript::Update() {
  if (!decided_) DecideButtons();
}

void LogoSceneScript::DecideButtons() {
  // Set before the early returns, so each of the outcomes below counts as the one decision.
  decided_ = true;
  const GDPRManager* consent = World::Current().FindComponent<GDPRManager>();
  if (consent && consent->DialogPending()) {
    SetButtonsActive(false);
    Log::Info("[LogoSceneScript] Waiting for the consent answer: menu, rate and exit buttons hidden");
    return;
  }
  // Without a GDPRManager in the scene the key is the one its default Hash gives: "PA#1" +
  // "#GDPR".
  const std::string answerKey = consent ? consent->AnswerKey() : "PA#1#GDPR";
  // The panel opens by itself only after a stored personalised answer (1) and while no rating was
  // submitted (0); otherwise the buttons show.
  if (PersistentStore::GetInt(answerKey) == 1 && PersistentStore::GetInt("#ShowRateUsPanel") == 0) {
    ShowRatePanel();
    return;
  }
  SetButtonsActive(true);
}

void LogoSceneScript::SetButtonsActive(bool active) {
  // A path that finds nothing is logged and the loop goes on, so one missing button does not leave
  // the others in the wrong state.
  for (const std::string* path : {&menuButton, &rateButton, &exitButton}) {
    if (!SetReferencedActive(gameObject(), *path, active)) {
      Log::Error("[LogoSceneScript] " + gameObject().name() + ": \"" + *path + "\" finds nothing");
    }
  }
  if (active) Log::Info("[LogoSceneScript] Menu, rate and exit buttons shown");
}

bool LogoSceneScript::ButtonsShown() const {
  // The menu button stands for all three, since SetButtonsActive switches them together.
  const GameObject* menu = FindReferencedObject(gameObject(), menuButton);
  return menu && menu->activeInHierarchy();
}

void LogoSceneScript::MenuButton() {
  if (AdsScript* ads = AdsScript::Find()) ads->HideBannerAd();
  Log::Info("[LogoSceneScript] MenuButton: on to StartUp");
  SceneManager::LoadScene("StartUp");
}

void LogoSceneScript::ShowRatePanel() {
  const GameObject* panel = ResourceStore::LoadTemplate(ratePanelPrefab);
  if (!panel) {
    Log::Error("[LogoSceneScript] The rating panel " + ratePanelPrefab + " does not load; showing the buttons");
    // Without the panel nothing would bring the buttons back, so they are shown here and the
    // player can still go on.
    SetButtonsActive(true);
    return;
  }
  // glm::quat takes w first, so this is the identity: the panel is created unrotated at the
  // canvas's position.
  World::Current().Instantiate(*panel, gameObject().transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // They stay hidden until the panel's closing calls HideRatePanel.
  SetButtonsActive(false);
  Log::Info("[LogoSceneScript] Rating panel shown");
}

void LogoSceneScript::ExitButton() {
  SetReferencedActive(gameObject(), beforeExitPanel, true);
  // The confirmation takes the buttons' place; CancelExitPanel reverses both steps.
  SetButtonsActive(false);
}

void LogoSceneScript::ExitTheGameButton() {
  Log::Info("[LogoSceneScript] Quitting the game");
  if (Engine::HasCurrent()) Engine::Current().Quit(0);
}

void LogoSceneScript::CancelExitPanel() {
  SetReferencedActive(gameObject(), beforeExitPanel, false);
  SetButtonsActive(true);
}

void LogoSceneScript::OnButton(const std::string& name) {
  // Maps object names to handlers, the two buttons of the exit confirmation included. A name that
  // is not listed does nothing.
  static const std::pair<const char*, void (LogoSceneScript::*)()> kButtons[] = {
      {"MenuButton", &LogoSceneScript::MenuButton},        {"RateButton", &LogoSceneScript::ShowRatePanel},
      {"ExitButton", &LogoSceneScript::ExitButton},        {"ExitYesButton", &LogoSceneScript::ExitTheGameButton},
      {"ExitNoButton", &LogoSceneScript::CancelExitPanel},
  };
  for (const auto& [button, call] : kButtons) {
    if (name == button) (this->*call)();
  }
}

void LogoSceneScript::DefineOperations(Operations& ops) {
  ops.Define("MenuButton", [this] { MenuButton(); });
  ops.Define("ShowRatePanel", [this] { ShowRatePanel(); });
  ops.Define("HideRatePanel", [this] { HideRatePanel(); });
  ops.Define("ExitButton", [this] { ExitButton(); });
  ops.Define("ExitTheGameButton", [this] { ExitTheGameButton(); });
  ops.Define("CancelExitPanel", [this] { CancelExitPanel(); });
}

const FieldTable<LogoSceneScript>& LogoSceneScript::Fields() {
  using L = LogoSceneScript;
  // Built on the first call and shared by every instance, as it holds member pointers and no
  // values.
  static const FieldTable<L> table = FieldTable<L>()
                                         .Add("menuButton", &L::menuButton)
                                         .Add("rateButton", &L::rateButton)
                                         .Add("exitButton", &L::exitButton)
                                         .Add("beforeExitPanel", &L::beforeExitPanel)
                                         .Add("ratePanelPrefab", &L::ratePanelPrefab);
  return table;
}

}  // namespace gorvak
