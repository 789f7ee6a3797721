/*
 * Chooses a sprite name from the current settings and puts that sprite on each toggle's icon.
 * Awake has to come first, because it finds the icons and takes the shared atlas that SetIcon
 * reads. Update then polls the settings, so code that changes one has no need to notify the strip.
 * On mobile only the audio icon is refreshed, since the other two toggles are switched off there.
 */
#include "interface/OptionsPanel.h"

#include "data/Data.h"
#include "data/GameData.h"
#include "interface/Atlas.h"
#include "interface/AtlasManager.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneReference.h"
#include "platform/ui/UiImage.h"

namespace gorvak {

namespace {

struct QualityIcon {
  const char* quality;
  const char* sprite;
};
constexpr QualityIcon kQualityIcons[] = {
    {"Fantastic", "QualityHigh"},
    {"Simple", "QualityMedium"},
    {"Fastest", "QualityLow"},
};

}  // namespace

// Effects and music both off count as muted: that gives Gorvak2Options_3 even while muteAllSound
// is false, whereas music alone still on gives Gorvak2Options_4.
const char* OptionsPanel::AudioIcon() {
  const Data& data = Data::Get();
  return data.muteAllSound || (!data.sfx && !data.music) ? "Gorvak2Options_3" : "Gorvak2Options_4";
}

// The icon shows what a press switches to.
const char* OptionsPanel::FullscreenIcon(bool fullScreen) { return fullScreen ? "Windowed" : "Fullscreen"; }

// The comparison is exact, so a quality name in another case matches no row and gives null, which
// SetIcon takes as "leave the icon alone".
const char* OptionsPanel::EffectsQualityIcon(const std::string& quality) {
  for (const QualityIcon& row : kQualityIcons) {
    if (quality == row.quality) return row.sprite;
  }
  return nullptr;
}

GameObject* OptionsPanel::Find(const std::string& path) const { return FindReferencedObject(gameObject(), path); }

// The sprite belongs to the button's child "Icon", not to the button. A missing button, child or
// image ends in an empty handle.
Handle<UiImage> OptionsPanel::IconOf(const std::string& buttonPath) const {
  GameObject* button = Find(buttonPath);
  GameObject* icon = button ? button->Find("Icon") : nullptr;
  return icon ? icon->GetComponent<UiImage>() : nullptr;
}

void OptionsPanel::Awake() {
  const bool mobile = GameData::Get().mobile;
  if (GameObject* strip = Find(optionsButtons); strip && mobile) strip->transform().SetLocalScale(glm::vec3(1.0f));
  audioToggleIcon = IconOf(audioToggleButton);
  fullscreenToggleIcon = IconOf(fullscreenToggleButton);
  effectsQualityToggleIcon = IconOf(effectsQualityToggleButton);
  // The atlas may not be loaded yet when this strip wakes, so it is requested on demand and read
  // again afterwards. If it is still null, the icons keep the sprites of the layout.
  if (!AtlasManager::Get().gorvak2OptionsAtlas) AtlasManager::Get().Initialize();
  gorvak2OptionsAtlas = AtlasManager::Get().gorvak2OptionsAtlas;
  if (!mobile) return;
  for (const std::string* path : {&leaderboardsButton, &fullscreenToggleButton, &effectsQualityToggleButton}) {
    if (GameObject* button = Find(*path)) button->SetActive(false);
  }
}

void OptionsPanel::Update() {
  AudioToggleSet();
  if (GameData::Get().mobile) return;
  ButtonsSet();
  FullscreenToggleSet();
  EffectsQualitySet();
}

void OptionsPanel::SetIcon(UiImage* icon, const char* sprite) const {
  if (!icon || !sprite || !gorvak2OptionsAtlas) return;
  // The sprite is replaced only when the atlas has one of that name, so a missing entry never
  // blanks an icon.
  if (auto found = gorvak2OptionsAtlas->Get(sprite)) icon->sprite = std::move(found);
}

void OptionsPanel::AudioToggleSet() { SetIcon(audioToggleIcon.get(), AudioIcon()); }

// Repeated from Update off mobile, so a leaderboards button switched on elsewhere is hidden again
// on the next frame.
void OptionsPanel::ButtonsSet() {
  if (GameObject* button = Find(leaderboardsButton)) button->SetActive(false);
}

void OptionsPanel::FullscreenToggleSet() {
  SetIcon(fullscreenToggleIcon.get(), FullscreenIcon(Application::fullScreen()));
}

void OptionsPanel::EffectsQualitySet() {
  SetIcon(effectsQualityToggleIcon.get(), EffectsQualityIcon(Data::Get().quality));
}

const FieldTable<OptionsPanel>& OptionsPanel::Fields() {
  using O = OptionsPanel;
  // Built on the first call and shared by all strips, as it holds member pointers and not values.
  // The icon handles and the atlas are left out because Awake fills them.
  static const FieldTable<O> table = FieldTable<O>()
                                         .Add("optionsButtons", &O::optionsButtons)
                                         .Add("settingsButton", &O::settingsButton)
                                         .Add("helpButton", &O::helpButton)
                                         .Add("audioToggleButton", &O::audioToggleButton)
                                         .Add("fullscreenToggleButton", &O::fullscreenToggleButton)
                                         .Add("effectsQualityToggleButton", &O::effectsQualityToggleButton)
                                         .Add("leaderboardsButton", &O::leaderboardsButton);
  return table;
}

}  // namespace gorvak
