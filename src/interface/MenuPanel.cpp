/*
 * Plays the menu's opening show and leaves the finished menu behind. The first OnEnable starts a
 * timed sequence that reveals the title pieces; it ends in Finish, and so does a skip, which can
 * come from the Submit button, an operation or a later OnEnable. Finish shows the buttons, links
 * them for navigation and sets a flag in GameData that makes a later show jump to its end;
 * OfferRating then follows. Parts are held as paths and looked up at each use.
 */
#include "interface/MenuPanel.h"

#include "ads/AdsScript.h"
#include "ads/RateSystem.h"
#include "audio/AudioManager.h"
#include "camera/CameraManager.h"
#include "data/BuildPlatform.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "interface/DeerMenuScript.h"
#include "interface/InterfaceScript.h"
#include "interface/MenuHooks.h"
#include "interface/NamedButtons.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReference.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/resources/ResourceStore.h"
#include "platform/storage/PersistentStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

AudioManager* MenuAudio() { return ServiceSlot<AudioManager>::Find(); }

void Play(const char* sound) {
  if (AudioManager* audio = MenuAudio()) audio->PlaySFX(sound);
}

// Sets the strength on the active camera's data; without such data there is no shake.
void Shake(float intensity) {
  if (const auto& camera = CameraManager::Get().activeCameraData) camera->shakeIntensity = intensity;
}

// Falls back to 1.0 when the shared data, its "Misc" dictionary or the value is absent, and also
// when the value is stored as another type than FLOAT.
float MusicVolume() {
  const DicEntry* misc = Data::Get().Shared ? Data::Get().Shared->Find("Misc") : nullptr;
  const DicEntry* volume = misc && misc->type == EntryType::DICT ? misc->d().Find("MusicVolume") : nullptr;
  return volume && volume->type == EntryType::FLOAT ? volume->f() : 1.0f;
}

InterfaceScript* MenuController() { return dynamic_cast<InterfaceScript*>(Scripts::Get().interfaceScript.get()); }

// Answers none for a hidden object, so navigation links leave it out; only the object's own switch
// counts, not its parents'.
Selectable* SelectableAt(const GameObject* object) {
  return object && object->activeSelf() ? object->GetComponent<Selectable>() : nullptr;
}

}  // namespace

GameObject* MenuPanel::Find(const std::string& path) const { return FindReferencedObject(gameObject(), path); }

// A part whose path finds nothing was reported once, at set-up.
void MenuPanel::Show(const std::string& path, bool shown) const {
  if (GameObject* object = Find(path)) object->SetActive(shown);
}

void MenuPanel::Awake() {
  // Only the paths listed here are checked; the badge, the figure's holder and the options paths
  // are not.
  ReportMissingPaths(gameObject(), "MenuPanel",
                     {{"gorvak", &gorvak},
                      {"two", &two},
                      {"vantor", &vantor},
                      {"shopButton", &shopButton},
                      {"achievementsButton", &achievementsButton},
                      {"creditsButton", &creditsButton},
                      {"moreGamesButton", &moreGamesButton},
                      {"playButton", &playButton},
                      {"menuSkipButton", &menuSkipButton},
                      {"quitApplicationButton", &quitApplicationButton}});
}

bool MenuPanel::IsShown(const std::string& path) const {
  const GameObject* object = Find(path);
  return object && object->activeSelf();
}

// The controller's options strip and its settings button; the paths serve
// a scene without a controller.
GameObject* MenuPanel::OptionsStrip() const {
  if (const InterfaceScript* controller = MenuController()) {
    if (GameObject* strip = controller->panel(InterfaceScript::Panel::Options)) return strip;
  }
  return Find(optionsPanel);
}

GameObject* MenuPanel::SettingsButton() const {
  if (const InterfaceScript* controller = MenuController(); controller && controller->settingButton) {
    return controller->settingButton.get();
  }
  return Find(optionsSettingsButton);
}

// show_ is 0 before the first start and after a skip; otherwise the sequence itself is asked,
// because the id stays set when the show ends by itself.
bool MenuPanel::showRunning() const { return show_ != 0 && IsSequenceRunning(show_); }

// Prepares once in the panel's life. With the GameData flag set, a later enabling changes nothing.
void MenuPanel::OnEnable() {
  if (!prepared_) {
    prepared_ = true;
    Prepare();
    return;
  }
  // Hidden in the middle of the show (its sequence stopped with the panel):
  // the menu comes back finished.
  if (!GameData::Get().skipMenuPanelSequence) SkipMenuPanelSequence();
}

void MenuPanel::Prepare() {
  // Silence comes first: the sequence started below plays the main theme, which a later stop would
  // cut off.
  if (AudioManager* audio = MenuAudio()) {
    audio->StopAllSFX();
    audio->StopAllMusic();
  }
  const GameObject* badge = Find(brandingBadge);
  // An image with no sprite is switched off; one with a sprite is left as it is.
  if (UiImage* image = badge ? badge->GetComponent<UiImage>() : nullptr; image && !image->sprite) {
    image->SetEnabled(false);
  }
  // Hides everything directly under the panel, so the show can bring the pieces back one at a
  // time.
  for (const auto& child : gameObject().children()) child->SetActive(false);
  show_ = StartSequence(MenuPanelSequence());
}

Sequence MenuPanel::MenuPanelSequence() {
  Log::Info("[MenuPanel] MenuPanelSequence started");
  if (AudioManager* audio = MenuAudio()) audio->PlayMusic("MainTheme", MusicVolume(), -1);
  co_await NextFrame{};
  // Without the anchor the camera keeps the settings it had.
  if (GameObject* anchor = World::Current().Find(menuCameraAnchor)) {
    CameraManager::Get().UpdateSettings("Menu", anchor);
  }
  if (GameData::Get().skipMenuPanelSequence) {
    // Calls SkipEffects, not SkipMenuPanelSequence, which is there to stop a running show and
    // would be stopping the very sequence that runs this line.
    SkipEffects();
    co_return;
  }
  // From here Submit can skip, since Update asks whether this button is shown.
  Show(menuSkipButton, true);
  // Counted from here, the first piece comes at 5.0 s, the second at 5.5, the ammo sound at 6.0,
  // the third piece at 7.5 and the finished menu at 10.0.
  co_await WaitSeconds{2.5f};
  co_await WaitSeconds{2.5f};
  ShowPiece(gorvak, 2.0f, "FadeWhiteShort");
  Play("Weapons/MagnumFire");
  co_await WaitSeconds{0.5f};
  ShowPiece(two, 2.0f, "FadeWhiteShort");
  Play("Weapons/MagnumFire");
  co_await WaitSeconds{0.5f};
  Play("Interface/PickUpAmmo");
  co_await WaitSeconds{1.5f};
  ShowPiece(vantor, 3.0f, "FadeWhiteFlash");
  Play("Weapons/FiftyCaliberFire");
  Play("Effects/JetPackIgnition");
  co_await WaitSeconds{2.5f};
  Finish();
  Log::Info("[MenuPanel] MenuPanelSequence ended");
  OfferRating();
}

void MenuPanel::ShowPiece(const std::string& path, float shake, const char* fade) {
  Show(path, true);
  Shake(shake);
  MenuHooks::Fade(fade);
}

void MenuPanel::SkipMenuPanelSequence() {
  // Stopped first, or the rest of the show would go on and reach Finish and OfferRating a second
  // time.
  if (showRunning()) StopSequence(show_);
  show_ = 0;
  SkipEffects();
}

// Jumps to the show's last beat: the flash, shake and sounds of the third piece, with all three
// pieces shown at once.
void MenuPanel::SkipEffects() {
  Show(menuSkipButton, false);
  Shake(3.0f);
  MenuHooks::Fade("FadeWhiteFlash");
  Play("Weapons/FiftyCaliberFire");
  Play("Effects/JetPackIgnition");
  Show(gorvak, true);
  Show(two, true);
  Show(vantor, true);
  Finish();
  OfferRating();
}

// The end of the show, reached by the show itself or by a skip.
void MenuPanel::Finish() {
  Show(playButton, true);
  MenuHooks::Focus(Find(playButton));
  Show(achievementsButton, true);
  Show(shopButton, true);
  if (GameObject* strip = OptionsStrip()) strip->SetActive(true);
  // Comes after the buttons and the strip are shown, because ChangeNavigation leaves hidden ones
  // out of its links.
  ChangeNavigation();
  // Hiding it also ends the skip by Submit, so a later press does not replay the effects.
  Show(menuSkipButton, false);
  GameData::Get().skipMenuPanelSequence = true;
}

// The figure, the rating offer and the banner come after the end of the show
// (its log line stands between them).
void MenuPanel::OfferRating() {
  if (const GameObject* holder = Find(deerMenuScript)) {
    if (DeerMenuScript* deer = holder->GetComponent<DeerMenuScript>()) deer->ShowDeerMenuButton();
  }
  // Offered only while the stored value is 0 and no rating panel is open, so a second pass does
  // not stack another panel on the first.
  if (PersistentStore::GetInt(RateSystem::kShowRateUsPanel) == 0 && !RateSystem::FindOpen()) {
    if (const GameObject* prefab = ResourceStore::LoadTemplate(ratePanelPrefab)) {
      // Placed at the menu panel's position with no turn: the quaternion takes w first.
      GameObject* panel =
          World::Current().Instantiate(*prefab, gameObject().transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
      // Escape closes it first, and the focus stays inside it while it is open.
      if (InterfaceScript* controller = MenuController()) controller->SetModalPanel(panel);
    } else {
      Log::Error("[MenuPanel] The rating panel " + ratePanelPrefab + " does not load");
    }
  }
  // Asked for whether or not a rating panel was opened.
  if (AdsScript* ads = AdsScript::Find()) ads->ShowBannerAd();
}

void MenuPanel::ChangeNavigation() {
  const bool desktop = IsDesktopPlatform(Data::Get().platform);
  // Hides the more-games button on desktop and the quit button elsewhere, before the links below
  // are worked out from what is shown.
  Show(desktop ? moreGamesButton : quitApplicationButton, false);
  GameObject* quit = Find(quitApplicationButton);
  GameObject* moreGames = Find(moreGamesButton);
  // The quit button wins when both are shown.
  Selectable* lastRow = SelectableAt(quit) ? SelectableAt(quit) : SelectableAt(moreGames);
  Selectable* play = SelectableAt(Find(playButton));
  // Each link is written anew, null where there is no neighbour, so this can run again after
  // buttons come or go.
  if (Selectable* achievements = SelectableAt(Find(achievementsButton))) {
    achievements->navigation = Selectable::Navigation::Explicit;
    achievements->selectOnUp = play;
    achievements->selectOnDown = nullptr;
    achievements->selectOnLeft = SelectableAt(Find(creditsButton));
    achievements->selectOnRight = lastRow;
  }
  if (Selectable* shop = SelectableAt(Find(shopButton))) {
    shop->navigation = Selectable::Navigation::Explicit;
    shop->selectOnUp = SelectableAt(SettingsButton());
    shop->selectOnDown = lastRow;
    shop->selectOnLeft = play;
    shop->selectOnRight = nullptr;
  }
}

void MenuPanel::Update() {
  // Acts when the button is released, and only while the skip button is shown.
  if (Input::GetButtonUp("Submit") && IsShown(menuSkipButton)) SkipMenuPanelSequence();
}

void MenuPanel::DefineOperations(Operations& ops) {
  ops.Define("SkipMenuPanelSequence", [this] { SkipMenuPanelSequence(); });
  ops.Define("ChangeNavigation", [this] { ChangeNavigation(); });
}

// ratePanelPrefab is a resource path loaded as a template, not a path to a scene object like
// playButton.
const FieldTable<MenuPanel>& MenuPanel::Fields() {
  using M = MenuPanel;
  static const FieldTable<M> table = FieldTable<M>()
                                         .Add("brandingButton", &M::brandingButton)
                                         .Add("brandingBadge", &M::brandingBadge)
                                         .Add("korrinGamesPresents", &M::korrinGamesPresents)
                                         .Add("gorvak2Logo", &M::gorvak2Logo)
                                         .Add("gorvak", &M::gorvak)
                                         .Add("two", &M::two)
                                         .Add("vantor", &M::vantor)
                                         .Add("smallPrint", &M::smallPrint)
                                         .Add("shopButton", &M::shopButton)
                                         .Add("achievementsButton", &M::achievementsButton)
                                         .Add("creditsButton", &M::creditsButton)
                                         .Add("moreGamesButton", &M::moreGamesButton)
                                         .Add("playButton", &M::playButton)
                                         .Add("menuSkipButton", &M::menuSkipButton)
                                         .Add("quitApplicationButton", &M::quitApplicationButton)
                                         .Add("deerMenuScript", &M::deerMenuScript)
                                         .Add("ratePanelPrefab", &M::ratePanelPrefab)
                                         .Add("optionsPanel", &M::optionsPanel)
                                         .Add("optionsSettingsButton", &M::optionsSettingsButton)
                                         .Add("menuCameraAnchor", &M::menuCameraAnchor);
  return table;
}

}  // namespace gorvak
