#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"
#include "platform/core/Handle.h"

namespace gorvak {

class Atlas;
class UiImage;

// The options strip of the menu and the pause screen: settings, help, the
// audio, full-screen and effects-quality toggles and the leaderboards. It
// keeps the toggles' icons in step with the settings every frame it shows;
// the buttons themselves are answered by the interface controller.
class OptionsPanel : public Behaviour {
 public:
  static const FieldTable<OptionsPanel>& Fields();

  // Paths below the strip's object.
  std::string optionsButtons = "OptionsButtons";
  std::string settingsButton = "OptionsButtons/SettingsButton";
  std::string helpButton = "OptionsButtons/HelpButton";
  std::string audioToggleButton = "OptionsButtons/AudioToggleButton";
  std::string fullscreenToggleButton = "OptionsButtons/FullscreenToggleButton";
  std::string effectsQualityToggleButton = "OptionsButtons/EffectsQualityToggleButton";
  std::string leaderboardsButton = "OptionsButtons/LeaderboardsButton";
  Handle<UiImage> audioToggleIcon;
  Handle<UiImage> fullscreenToggleIcon;
  Handle<UiImage> effectsQualityToggleIcon;
  std::shared_ptr<Atlas> gorvak2OptionsAtlas;

  // The icons' sprites for the current settings.
  static const char* AudioIcon();
  static const char* FullscreenIcon(bool fullScreen);
  // None for a quality name of no known level (the icon stays).
  static const char* EffectsQualityIcon(const std::string& quality);

  void AudioToggleSet();
  void ButtonsSet();
  void FullscreenToggleSet();
  void EffectsQualitySet();

 protected:
  void Awake() override;
  void Update() override;

 private:
  GameObject* Find(const std::string& path) const;
  Handle<UiImage> IconOf(const std::string& buttonPath) const;
  void SetIcon(UiImage* icon, const char* sprite) const;
};

}  // namespace gorvak
