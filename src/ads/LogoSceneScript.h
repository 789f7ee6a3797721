#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

// The intro scene's canvas: a menu button on to the game, a rate button and
// an exit button with its confirmation. Whether the buttons show at the
// start is decided once, in the first frame, after every behaviour of the
// scene has started: hidden only while the consent dialog is pending.
class LogoSceneScript : public Behaviour {
 public:
  static const FieldTable<LogoSceneScript>& Fields();

  std::string menuButton = "MenuButton";
  std::string rateButton = "RateButton";
  std::string exitButton = "ExitButton";
  std::string beforeExitPanel = "BeforeExitPanel";
  std::string ratePanelPrefab = "Prefabs/Interface/RatePanel_Prefab";

  void MenuButton();
  void ShowRatePanel();
  void HideRatePanel() { SetButtonsActive(true); }
  void ExitButton();
  void ExitTheGameButton();
  void CancelExitPanel();

  void SetButtonsActive(bool active);
  bool ButtonsShown() const;
  bool decided() const { return decided_; }

 protected:
  void Awake() override;
  void Update() override;
  void DefineOperations(Operations& ops) override;

 private:
  void DecideButtons();
  void OnButton(const std::string& name);

  bool decided_ = false;
};

}  // namespace gorvak
