#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

class DeerMenuScript;

// The main menu. The first time it shows after the scene opens it plays the
// title show (the three title pieces one by one, each with a shot, a white
// flash and a shake) and then offers play, achievements and the shop beside
// the options strip; the show runs once per run of the game, so every later
// return shows the finished menu at once. Submit or the skip button jumps to
// the end of the show.
class MenuPanel : public Behaviour {
 public:
  static const FieldTable<MenuPanel>& Fields();

  // Paths below the panel (from the scene's top after "/").
  std::string brandingButton = "TitlePiece3/BrandingButton";
  std::string brandingBadge = "TitlePiece3/BrandingButton/Badge";
  std::string korrinGamesPresents = "TitlePiece3/Presents";
  std::string gorvak2Logo = "TitlePiece3/Logo";
  std::string gorvak = "TitlePiece1";
  std::string two = "TitlePiece2";
  std::string vantor = "TitlePiece3";
  std::string smallPrint = "TitlePiece3/SmallPrint";
  std::string shopButton = "ShopButton";
  std::string achievementsButton = "AchievementsButton";
  std::string creditsButton = "AchievementsButton/CreditsButton";
  std::string moreGamesButton = "ShopButton/MoreGamesButton";
  std::string playButton = "PlayButton";
  std::string menuSkipButton = "MenuSkipButton";
  std::string quitApplicationButton = "ShopButton/QuitApplicationButton";
  std::string deerMenuScript = "/MenuObjects";
  std::string ratePanelPrefab = "Prefabs/Interface/RatePanel_Prefab";
  // The options strip and its settings button, kept by the controller.
  std::string optionsPanel = "/Interface/OptionsPanel";
  std::string optionsSettingsButton = "/Interface/OptionsPanel/OptionsButtons/SettingsButton";
  // Where the camera looks during the show.
  std::string menuCameraAnchor = "MenuCamera_Dummy";

  void SkipMenuPanelSequence();
  void ChangeNavigation();

  // Whether the title show is playing now.
  bool showRunning() const;
  GameObject* Find(const std::string& path) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void DefineOperations(Operations& ops) override;

 private:
  void Prepare();
  Sequence MenuPanelSequence();
  void SkipEffects();
  void Finish();
  void ShowPiece(const std::string& path, float shake, const char* fade);
  void Show(const std::string& path, bool shown) const;
  bool IsShown(const std::string& path) const;
  GameObject* OptionsStrip() const;
  GameObject* SettingsButton() const;
  void OfferRating();

  bool prepared_ = false;
  SequenceId show_ = 0;
};

}  // namespace gorvak
