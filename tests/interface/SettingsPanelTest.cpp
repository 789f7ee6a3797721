// The settings panel: every choice group applies its value, shows the
// chosen button, plays the select sound and saves; the refresh mirrors the
// settings; the options strip's icons follow them; the overlay's bars play.

#include <cmath>
#include <functional>

#include "InterfaceFixture.h"
#include "audio/AudioManager.h"
#include "data/UserData.h"
#include "interface/KTweener.h"
#include "interface/OptionsPanel.h"
#include "interface/OverlayPanel.h"
#include "interface/SettingsPanel.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Text.h"
#include "startup/WindowPlacement.h"

namespace gorvak::test {
namespace {

using Panel = InterfaceScript::Panel;
using Strings = std::vector<std::string>;

// The size and the full-screen state of the window are static and outlive a scene, so they are
// reset on both sides of a test. The helpers read a button's state from its components and not
// from the settings, so a test can compare the two.
class SettingsPanelTest : public InterfaceFixture {
 protected:
  void SetUp() override {
    InterfaceFixture::SetUp();
    Application::Reset();
  }
  void TearDown() override {
    InterfaceFixture::TearDown();
    Application::Reset();
  }

  // The panel is shown directly, without the menu's flight to it. Settings changed before this
  // call are what the panel mirrors when it opens; later ones need a press or a ResetPanel.
  SettingsPanel& Open() {
    Build();
    Frames(2);
    interface_->Show(Panel::Settings, true);
    Frames(1);
    return *interface_->panel(Panel::Settings)->GetComponent<SettingsPanel>();
  }

  // This name hides the component type Button inside the class, which is why Selected writes
  // gorvak::Button in full.
  GameObject* Button(const std::string& name) const {
    return PanelLookupFind(*interface_->panel(Panel::Settings), name);
  }
  // Searches depth first, the root included, and returns the first match or null. It does not ask
  // whether an object is switched on, so buttons of hidden groups are found too. A name used twice
  // in the panel would give the earlier one.
  static GameObject* PanelLookupFind(GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (const auto& child : root.children()) {
      if (GameObject* found = PanelLookupFind(*child, name)) return found;
    }
    return nullptr;
  }

  // Selected: its background on, its button off (it cannot be pressed again).
  bool Selected(const std::string& name) const {
    GameObject* button = Button(name);
    // ADD_FAILURE records the failure and goes on, so the return below has to check the pointer
    // again before using it.
    if (!button) ADD_FAILURE() << "no button " << name;
    return button && button->GetComponent<UiImage>()->enabled() && !button->GetComponent<gorvak::Button>()->enabled();
  }

  // The selected buttons of a group, in order.
  Strings SelectedIn(const std::string& groupPath) const {
    // A list and not a single name, so that two buttons selected at once, or none, show up as a
    // mismatch.
    Strings selected;
    GameObject* group = interface_->panel(Panel::Settings)->Find(groupPath);
    if (!group) ADD_FAILURE() << "no group " << groupPath;
    // The empty list could pass for a group with nothing selected, but the failure recorded above
    // still fails the test.
    if (!group) return selected;
    for (const auto& child : group->children()) {
      if (Selected(child->name())) selected.push_back(child->name());
    }
    return selected;
  }
};

// One press and what must follow. The button is also the one expected to be selected in its group
// afterwards.
struct PressCase {
  const char* button;
  // Needed where the shipped value is already the wanted one. MusicOnButton, for example, starts
  // from music off, as otherwise its check would hold without the press.
  std::function<void()> before;
  std::function<bool()> applied;
  const char* group;
};

TEST_F(SettingsPanelTest, EveryChoiceGroupAppliesSelectsPlaysAndSaves) {
  // Volumes are floats made from steps of a tenth, so they are compared with a small tolerance.
  // The rows capture this helper by reference, which works because they live in the same function.
  const auto near = [](float a, float b) { return std::fabs(a - b) < 1e-5f; };
  const PressCase cases[] = {
      {"MusicOffButton", nullptr, [] { return !Data::Get().music; }, "AudioSettings/MusicGroup"},
      {"MusicOnButton", [] { Data::Get().music = false; }, [] { return Data::Get().music; },
       "AudioSettings/MusicGroup"},
      {"MusicVolume3Button", nullptr, [&] { return near(Data::Get().musicVolume, 0.3f); },
       "AudioSettings/MusicVolumeGroup"},
      {"SoundOffButton", nullptr, [] { return !Data::Get().sfx; }, "AudioSettings/SoundGroup"},
      {"SoundVolume10Button", [] { Data::Get().sfxVolume = 0.2f; }, [&] { return near(Data::Get().sfxVolume, 1.0f); },
       "AudioSettings/SoundVolumeGroup"},
      {"FullscreenOnButton", nullptr, [] { return Application::fullScreen() && Data::Get().fullScreen; },
       "Graphics/FullscreenGroup"},
      {"FullscreenOffButton", [] { Application::SetFullScreen(true); },
       [] { return !Application::fullScreen() && !Data::Get().fullScreen; }, "Graphics/FullscreenGroup"},
      {"FullscreenResolution0Button", nullptr,
       [] {
         // Choosing a size while windowed stores it as the full-screen size and resizes the
         // window, but must not switch to full screen.
         return Data::Get().fullScreenWidth == 1024 && Data::Get().fullScreenHeight == 768 &&
                Application::resolution() == Resolution{1024, 768} && !Application::fullScreen();
       },
       "Graphics/ResolutionGroup"},
      {"FullscreenResolution5Button", nullptr,
       [] {
         return Application::resolution() == Resolution{1920, 1080};
       },
       "Graphics/ResolutionGroup"},
      {"EffectsQualityHighButton", nullptr, [] { return Data::Get().quality == "Fantastic"; }, "Graphics/QualityGroup"},
      {"EffectsQualityLowButton", nullptr, [] { return Data::Get().quality == "Fastest"; }, "Graphics/QualityGroup"},
      {"EffectsQualityMediumButton", [] { Data::Get().quality = "Fantastic"; },
       [] { return Data::Get().quality == "Simple"; }, "Graphics/QualityGroup"},
      {"InvertMouseOnButton", nullptr, [] { return GameData::Get().invertMouse; }, "Controls/InvertGroup"},
      {"MouseSensitivity0Button", nullptr, [&] { return near(GameData::Get().mouseSensitivity, 0.05f); },
       "Controls/SensitivityGroup"},
      {"MouseSensitivity7Button", nullptr, [&] { return near(GameData::Get().mouseSensitivity, 0.7f); },
       "Controls/SensitivityGroup"},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.button);
    TearDown();
    SetUp();
    // Applied after the reset and before Open, so the panel first shows the other choice and the
    // press has something to change.
    if (c.before) c.before();
    SettingsPanel& panel = Open();
    // Cleared after the panel has opened, so that a save found below was made by the press. The
    // log starts here for the same reason: opening must not add to the sounds.
    PersistentStore::SetString("Save", "");
    LogCapture log;
    panel.OnButton(std::string(c.button));
    EXPECT_TRUE(c.applied());
    EXPECT_EQ(SelectedIn(c.group), Strings{c.button}) << "the one chosen, the others free";
    EXPECT_EQ(Sounds(log), Strings{"Interface/Select"});
    EXPECT_NE(PersistentStore::GetString("Save"), "") << "saved";
    EXPECT_TRUE(log.Contains("Settings OnButton received: " + std::string(c.button)));
  }
}

TEST_F(SettingsPanelTest, SensitivityZeroStoresTheLeastAndTheRefreshSelectsZeroAgain) {
  SettingsPanel& panel = Open();
  panel.OnButton(std::string("MouseSensitivity0Button"));
  // The least sensitivity is 0.05, halfway between the steps 0 and 0.1. The second refresh reads
  // it back and must choose button 0; rounding up would select 1.
  panel.ResetPanel();
  EXPECT_EQ(SelectedIn("Controls/SensitivityGroup"), Strings{"MouseSensitivity0Button"});
}

// A setting changed behind the panel's back and the buttons that must be selected once it opens.
// An empty list means that no button of the group fits the value.
struct RefreshCase {
  const char* name;
  std::function<void()> set;
  const char* group;
  Strings selected;
};

TEST_F(SettingsPanelTest, TheRefreshMirrorsTheSettings) {
  const RefreshCase cases[] = {
      {"music volume 0.7 selects 7",
       [] { Data::Get().musicVolume = 0.7f; },
       "AudioSettings/MusicVolumeGroup",
       {"MusicVolume7Button"}},
      {"0.9 read back as a double still selects 9",
       [] { Data::Get().sfxVolume = static_cast<float>(0.9); },
       "AudioSettings/SoundVolumeGroup",
       {"SoundVolume9Button"}},
      {"sensitivity 0.05 selects 0",
       [] { GameData::Get().mouseSensitivity = 0.05f; },
       "Controls/SensitivityGroup",
       {"MouseSensitivity0Button"}},
      {"a value above 1 selects 10",
       [] { GameData::Get().mouseSensitivity = 1.7f; },
       "Controls/SensitivityGroup",
       {"MouseSensitivity10Button"}},
      {"music off", [] { Data::Get().music = false; }, "AudioSettings/MusicGroup", {"MusicOffButton"}},
      {"a size of the table",
       [] { Application::SetResolution(1366, 768, false); },
       "Graphics/ResolutionGroup",
       {"FullscreenResolution3Button"}},
      {"a size not in the table selects none",
       [] { Application::SetResolution(1000, 700, false); },
       "Graphics/ResolutionGroup",
       {}},
      {"full screen", [] { Application::SetFullScreen(true); }, "Graphics/FullscreenGroup", {"FullscreenOnButton"}},
      {"an unknown quality selects none", [] { Data::Get().quality = "Beautiful"; }, "Graphics/QualityGroup", {}},
      {"inverted", [] { GameData::Get().invertMouse = true; }, "Controls/InvertGroup", {"InvertMouseOnButton"}},
  };
  for (const RefreshCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Called without a check, so a row has to provide it. It runs before Open because no button is
    // pressed in this test: the selection comes from the refresh on opening.
    c.set();
    Open();
    EXPECT_EQ(SelectedIn(c.group), c.selected);
  }
}

TEST_F(SettingsPanelTest, TheRefreshTakesTheCurrentSizeAsTheStoredOne) {
  Application::SetResolution(1000, 700, false);
  // Started before Open, since it is the opening that logs the size it takes over.
  LogCapture log;
  Open();
  EXPECT_EQ(Data::Get().fullScreenWidth, 1000);
  EXPECT_EQ(Data::Get().fullScreenHeight, 700);
  EXPECT_TRUE(log.Contains("Setting the current screen display resolution to the fullscreen resolution: 1000 x 700"));
}

TEST_F(SettingsPanelTest, PhonesHideTheGraphicsOnEveryRefresh) {
  GameData::Get().mobile = true;
  SettingsPanel& panel = Open();
  EXPECT_FALSE(interface_->panel(Panel::Settings)->Find("Graphics")->activeSelf());
  // A refresh sets the groups up again, so a second one must not bring the graphics back.
  panel.ResetPanel();
  EXPECT_FALSE(interface_->panel(Panel::Settings)->Find("Graphics")->activeSelf());
  EXPECT_TRUE(interface_->panel(Panel::Settings)->Find("AudioSettings")->activeSelf());
}

TEST_F(SettingsPanelTest, AVolumeLabelThatIsNoNumberChangesNothingAndSavesNothing) {
  SettingsPanel& panel = Open();
  // The volume is read from the label and not from the button's name. With "three" there is no
  // number to take, although the name still contains a 3, so volume and selection stay at the
  // shipped 1.0 and button 10.
  Button("MusicVolume3Button")->Find("Label")->GetComponent<Text>()->text = "three";
  PersistentStore::SetString("Save", "");
  LogCapture log;
  panel.OnButton(std::string("MusicVolume3Button"));
  EXPECT_FLOAT_EQ(Data::Get().musicVolume, 1.0f);
  EXPECT_EQ(PersistentStore::GetString("Save"), "");
  EXPECT_TRUE(Sounds(log).empty());
  EXPECT_EQ(SelectedIn("AudioSettings/MusicVolumeGroup"), Strings{"MusicVolume10Button"});
}

TEST_F(SettingsPanelTest, ANameOfNoButtonChangesNothing) {
  SettingsPanel& panel = Open();
  PersistentStore::SetString("Save", "");
  LogCapture log;
  // One name is a real one with a letter too many, the other a real one cut short. Names must
  // match in full, not just at the start.
  panel.OnButton(std::string("MusicOffButtonX"));
  panel.OnButton(std::string("MusicOff"));
  EXPECT_TRUE(Data::Get().music);
  EXPECT_EQ(PersistentStore::GetString("Save"), "");
  EXPECT_TRUE(Sounds(log).empty());
}

TEST_F(SettingsPanelTest, TheMasterMuteFollowsBothSwitches) {
  SettingsPanel& panel = Open();
  panel.OnButton(std::string("MusicOffButton"));
  // One switch off is not enough for the master mute. It takes both, and turning either back on
  // lifts it again, as the last press shows for the music.
  EXPECT_FALSE(Data::Get().muteAllSound);
  panel.OnButton(std::string("SoundOffButton"));
  EXPECT_TRUE(Data::Get().muteAllSound) << "both off is the master mute";
  panel.OnButton(std::string("MusicOnButton"));
  EXPECT_FALSE(Data::Get().muteAllSound);
}

TEST_F(SettingsPanelTest, TheMuteKeyRefreshesTheOpenPanel) {
  Open();
  // Stops the test if the music is not on at the start, since the selection of the off button
  // later would then prove nothing.
  ASSERT_TRUE(Selected("MusicOnButton"));
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.scancode = static_cast<SDL_Scancode>(ScancodeFromKeyName("M"));
  input().DeliverScripted(event);
  Frames(1);
  // The same event is sent again as the release: the scancode stays and just the type changes. The
  // frame in between lets the press be seen before the key is up.
  event.type = SDL_KEYUP;
  input().DeliverScripted(event);
  Frames(1);
  Scripts::Get().audioManager->Update();
  EXPECT_TRUE(Data::Get().muteAllSound);
  EXPECT_TRUE(Selected("MusicOffButton"));
  EXPECT_TRUE(Selected("SoundOffButton"));
}

TEST_F(SettingsPanelTest, AMusicVolumePressRetunesEachTrackToItsOwnVolume) {
  SettingsPanel& panel = Open();
  AudioManager& audio = *Scripts::Get().audioManager;
  // Two tracks with volumes of their own. After the press each is its own volume times the music
  // volume: 1.0 * 0.3 = 0.3 and 0.5 * 0.3 = 0.15. Giving both the plain 0.3 would lose the balance
  // between them.
  const Handle<AudioSource> loud = audio.PlayMusic("GameMusic", 1.0f, -1);
  const Handle<AudioSource> quiet = audio.PlayMusic("GameMusic", 0.5f, -1);
  // Both handles are used below without a check, so the test stops here if a track did not start.
  ASSERT_TRUE(loud && quiet);
  panel.OnButton(std::string("MusicVolume3Button"));
  EXPECT_NEAR(loud->volume, 0.3f, 1e-5f);
  EXPECT_NEAR(quiet->volume, 0.15f, 1e-5f);
}

TEST_F(SettingsPanelTest, ChoicesComeBackAfterARestartOnTheSameSave) {
  {
    // The block keeps the panel reference from being used past the TearDown that follows, which
    // takes the scene away.
    SettingsPanel& panel = Open();
    for (const char* button : {"MusicVolume3Button", "FullscreenResolution0Button", "FullscreenOnButton",
                               "EffectsQualityHighButton", "MouseSensitivity4Button"}) {
      panel.OnButton(std::string(button));
    }
  }
  // Copied out before the TearDown and put back after the SetUp, so the test does not depend on
  // the store surviving the two.
  const std::string saved = PersistentStore::GetString("Save");
  // A new start: fresh state, the stored save loaded, the window placed.
  TearDown();
  SetUp();
  PersistentStore::SetString("Save", saved);
  UserData::Load();
  // Load fills the settings, and Apply carries them over to the window. This must come before
  // Open, because the refresh takes the window's current size as the stored one and would
  // otherwise replace the saved 1024 x 768.
  WindowPlacement::Get().Apply();
  EXPECT_FLOAT_EQ(Data::Get().musicVolume, 0.3f);
  EXPECT_TRUE(Data::Get().fullScreen);
  EXPECT_TRUE(Application::fullScreen());
  EXPECT_EQ(Application::resolution(), (Resolution{1024, 768}));
  Open();
  EXPECT_EQ(SelectedIn("AudioSettings/MusicVolumeGroup"), Strings{"MusicVolume3Button"});
  EXPECT_EQ(SelectedIn("Graphics/ResolutionGroup"), Strings{"FullscreenResolution0Button"});
  EXPECT_EQ(SelectedIn("Graphics/FullscreenGroup"), Strings{"FullscreenOnButton"});
  EXPECT_EQ(SelectedIn("Graphics/QualityGroup"), Strings{"EffectsQualityHighButton"});
  EXPECT_EQ(SelectedIn("Controls/SensitivityGroup"), Strings{"MouseSensitivity4Button"});
}

// The options strip's icons.

struct IconCase {
  const char* name;
  std::function<void()> set;
  const char* audio;
  // The icon shows where a press leads and not the present state: Fullscreen while in a window,
  // Windowed while in full screen.
  const char* fullscreen;
  const char* quality;
};

TEST_F(SettingsPanelTest, TheStripsIconsFollowTheSettings) {
  const IconCase cases[] = {
      {"the shipped settings", nullptr, "Gorvak2Options_4", "Fullscreen", "QualityMedium"},
      {"the master mute", [] { Data::Get().muteAllSound = true; }, "Gorvak2Options_3", "Fullscreen", "QualityMedium"},
      {"both off without the master mute",
       [] {
         // Here the master mute itself stays unset. Both switches off must give the same icon as
         // the mute, while the music alone off, in the next row, leaves it unchanged.
         Data::Get().sfx = false;
         Data::Get().music = false;
       },
       "Gorvak2Options_3", "Fullscreen", "QualityMedium"},
      {"music alone off", [] { Data::Get().music = false; }, "Gorvak2Options_4", "Fullscreen", "QualityMedium"},
      {"full screen and fantastic",
       [] {
         Application::SetFullScreen(true);
         Data::Get().quality = "Fantastic";
       },
       "Gorvak2Options_4", "Windowed", "QualityHigh"},
      {"fastest", [] { Data::Get().quality = "Fastest"; }, "Gorvak2Options_4", "Fullscreen", "QualityLow"},
      {"an unknown quality leaves the icon", [] { Data::Get().quality = "Beautiful"; }, "Gorvak2Options_4",
       "Fullscreen", "QualityMedium"},
  };
  for (const IconCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Build();
    Frames(2);
    interface_->Show(Panel::Options, true);
    // Changed after the strip is already up, unlike in the refresh test: the icons have to follow
    // the settings while they are on screen, within the two frames below.
    if (c.set) c.set();
    Frames(2);
    GameObject* strip = interface_->panel(Panel::Options);
    const auto sprite = [strip](const char* button) {
      const auto& image = *strip->Find(std::string("OptionsButtons/") + button + "/Icon")->GetComponent<UiImage>();
      // A missing sprite reads as an empty name, so it fails the comparison instead of being
      // followed as a null pointer.
      return image.sprite ? image.sprite->name : std::string();
    };
    EXPECT_EQ(sprite("AudioToggleButton"), c.audio);
    EXPECT_EQ(sprite("FullscreenToggleButton"), c.fullscreen);
    EXPECT_EQ(sprite("EffectsQualityToggleButton"), c.quality);
    EXPECT_FALSE(strip->Find("OptionsButtons/LeaderboardsButton")->activeSelf());
  }
}

TEST_F(SettingsPanelTest, OnPhonesTheStripShowsSettingsHelpAndAudioOnly) {
  // Set before the scene is built, so that the strip starts out as a phone's.
  GameData::Get().mobile = true;
  Build();
  Frames(2);
  interface_->Show(Panel::Options, true);
  Frames(1);
  Strings shown;
  // The children come in the strip's order, so the comparison covers the order of the three
  // buttons as well as which ones are on.
  for (const auto& button : interface_->panel(Panel::Options)->Find("OptionsButtons")->children()) {
    if (button->activeSelf()) shown.push_back(button->name());
  }
  EXPECT_EQ(shown, (Strings{"SettingsButton", "HelpButton", "AudioToggleButton"}));
}

// The overlay.

TEST_F(SettingsPanelTest, TheBarsSlideInAndOutInHalfASecondOfRealTime) {
  Build();
  Frames(2);
  GameObject* overlay = interface_->panel(Panel::Overlay);
  auto& bars = *overlay->GetComponent<OverlayPanel>();
  GameObject* in = overlay->Find("BarsIn");
  GameObject* out = overlay->Find("BarsOut");
  // The bars move along y alone. At rest on screen they are at 0; off screen the top one is at 90
  // and the bottom one at -90.
  const auto y = [](GameObject* bar) { return bar->GetComponent<RectTransform>()->anchoredPosition.y; };
  // A cinematic shot runs at a tenth of the speed; the bars count real time.
  Time::SetTimeScale(0.1f);
  bars.ActivateOverlay("BarsIn");
  EXPECT_TRUE(in->activeSelf());
  EXPECT_FALSE(out->activeSelf());
  Frames(1);
  // One frame into the slide the top bar has barely left its place at 90, so the bars start
  // outside and do not jump in.
  EXPECT_GT(y(in->Find("Top")), 80.0f);
  // A little longer than the half second of the slide, so that the tweens have landed exactly on
  // their ends.
  Seconds(0.55f);
  EXPECT_FLOAT_EQ(y(in->Find("Top")), 0.0f);
  EXPECT_FLOAT_EQ(y(in->Find("Bottom")), 0.0f);
  EXPECT_TRUE(in->activeSelf()) << "the bars stay after their tweens";
  bars.ActivateOverlay("BarsOut");
  // Sliding out switches the in bars off, as two sets at different places would otherwise show
  // together. The other way round, further down, both stay on.
  EXPECT_FALSE(in->activeSelf());
  EXPECT_TRUE(out->activeSelf());
  Seconds(0.55f);
  EXPECT_FLOAT_EQ(y(out->Find("Top")), 90.0f);
  EXPECT_FLOAT_EQ(y(out->Find("Bottom")), -90.0f);
  // In again: the out bars stay shown (the in bars cover them).
  bars.ActivateOverlay("BarsIn");
  EXPECT_TRUE(in->activeSelf());
  EXPECT_TRUE(out->activeSelf());
  // The time scale is global, so it is put back for whatever runs after this test.
  Time::SetTimeScale(1.0f);
}

TEST_F(SettingsPanelTest, ACinematicShotBringsTheBarsInAndTakesThemOut) {
  // These globals are set before the build, so that the scene starts in the level rather than in
  // the menu.
  Data::Get().scene = "Level";
  GameData::Get().skipGetReady = true;
  Build();
  Frames(3);
  MissionManager::Get().missionInProgress = true;
  GameObject* overlay = interface_->panel(Panel::Overlay);
  interface_->Trigger("Zelka");
  // The trigger itself brings the bars in, with no frame run in between. Asking for the whole
  // hierarchy also makes sure that the overlay panel above them is on, which the bars' own flag
  // would not tell.
  EXPECT_TRUE(overlay->Find("BarsIn")->activeInHierarchy());
  // By now the shot is over and has changed the bars by itself: nothing in the test asks for
  // BarsOut.
  Seconds(3.2f);
  EXPECT_FALSE(overlay->Find("BarsIn")->activeSelf());
  EXPECT_TRUE(overlay->Find("BarsOut")->activeInHierarchy());
}

TEST_F(SettingsPanelTest, AnUnknownOverlayKindIsLoggedAndShowsNothing) {
  Build();
  Frames(2);
  GameObject* overlay = interface_->panel(Panel::Overlay);
  LogCapture log;
  // A misspelt kind and an empty one take the same way: a log line, and both sets of bars stay
  // off.
  for (const char* type : {"BarsSideways", ""}) overlay->GetComponent<OverlayPanel>()->ActivateOverlay(type);
  EXPECT_TRUE(log.Contains("ActivateOverlay with unknown type called: BarsSideways"));
  EXPECT_TRUE(log.Contains("ActivateOverlay with unknown type called: "));
  EXPECT_FALSE(overlay->Find("BarsIn")->activeSelf());
  EXPECT_FALSE(overlay->Find("BarsOut")->activeSelf());
}

}  // namespace
}  // namespace gorvak::test
