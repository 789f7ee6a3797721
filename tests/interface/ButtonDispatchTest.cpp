// Buttons by name: what each does and sounds, where the names the
// controller does not know go, the touch controls' virtual buttons, and
// where the keyboard and pad focus goes.

#include <functional>

#include "InterfaceFixture.h"
#include "platform/app/Application.h"
#include "platform/app/LinkOpener.h"
#include "platform/input/Input.h"
#include "platform/input/InputConfig.h"
#include "platform/input/VirtualInput.h"
#include "platform/ui/UiEventTrigger.h"

namespace gorvak::test {
namespace {

using Strings = std::vector<std::string>;

// A change to the virtual layer reads from the next frame on: these read
// it there.
void HeldFromNow(std::string_view name) {
  // The press becomes the current state at BeginFrame, so a case can start from a button that is
  // already down.
  Input::Virtual()->PressButton(name);
  Input::Virtual()->BeginFrame();
}
bool HeldNextFrame(std::string_view name) {
  // Asking also moves the virtual layer on by a frame, so two calls in a row look at two different
  // frames.
  Input::Virtual()->BeginFrame();
  return Input::Virtual()->ButtonHeld(name);
}

class ButtonDispatchTest : public InterfaceFixture {
 protected:
  // Builds the interface and lets three frames pass, so a test begins with the start-up behind it.
  // Anything Build must see, such as the scene name, has to be set before this call.
  InterfaceScript& Started() {
    InterfaceScript& s = *Build();
    Frames(3);
    return s;
  }
  GameObject* Focus() const { return EventSystem::current()->currentSelectedGameObject(); }
  // An empty name stands for no focus, so a comparison fails with a readable text and no null is
  // followed.
  std::string FocusName() const { return Focus() ? Focus()->name() : ""; }
};

// One press and what must follow from it. before and check may be empty and are then skipped.
// sounds and trace are compared whole and in order, so an empty list means that nothing may sound
// or be recorded.
struct DispatchCase {
  const char* button;
  std::function<void(InterfaceScript&)> before;
  std::function<void()> check;
  Strings sounds;
  Strings trace;
};

TEST_F(ButtonDispatchTest, EachNameDoesItsWorkAndPlaysItsSounds) {
  // The returned function keeps its own copy of the panel value, because it runs after show has
  // returned.
  const auto show = [](InterfaceScript::Panel panel) { return [panel](InterfaceScript& s) { s.Show(panel, true); }; };
  // Several rows belong together. Quality goes from Simple to Fantastic and from Fantastic to
  // Fastest, while Shiny stays as it is although the button still sounds. ShopItem3 appears twice:
  // with the shop open it reaches the shop panel, with no sub-panel open it reaches nobody. An
  // empty name is passed on like any other unknown one, which leaves the trailing space in its
  // trace.
  const DispatchCase cases[] = {
      {"AudioToggleButton",
       [](InterfaceScript&) { Data::Get().muteAllSound = true; },
       [] {
         EXPECT_FALSE(Data::Get().muteAllSound);
         EXPECT_TRUE(Data::Get().sfx);
         EXPECT_TRUE(Data::Get().music);
         EXPECT_FALSE(PersistentStore::GetString("Save").empty()) << "saved";
       },
       {"Interface/Select"},
       {}},
      {"AudioToggleButton",
       nullptr,
       [] {
         // This row begins unmuted. Once the press has muted everything, not even the button's own
         // select sound is expected.
         EXPECT_TRUE(Data::Get().muteAllSound);
         EXPECT_FALSE(Data::Get().sfx);
         EXPECT_FALSE(Data::Get().music);
       },
       {},
       {}},
      {"EffectsQualityToggleButton",
       [](InterfaceScript&) { Data::Get().quality = "Simple"; },
       [] { EXPECT_EQ(Data::Get().quality, "Fantastic"); },
       {"Interface/Select"},
       {}},
      {"EffectsQualityToggleButton",
       [](InterfaceScript&) { Data::Get().quality = "Fantastic"; },
       [] { EXPECT_EQ(Data::Get().quality, "Fastest"); },
       {"Interface/Select"},
       {}},
      {"EffectsQualityToggleButton",
       [](InterfaceScript&) { Data::Get().quality = "Shiny"; },
       [] { EXPECT_EQ(Data::Get().quality, "Shiny"); },
       {"Interface/Select"},
       {}},
      {"QuitApplicationButton", nullptr, nullptr, {"Interface/Select"}, {"quit"}},
      {"MenuSkipButton", nullptr, nullptr, {"Interface/Select"}, {"MenuPanel SkipMenuPanelSequence"}},
      {"EndGameBackButton",
       [](InterfaceScript& s) {
         // Set by hand, so that the cleared flag afterwards can be put down to the back button.
         GameData::Get().skipToEndGame = true;
         s.Show(InterfaceScript::Panel::EndGame, true);
       },
       [] { EXPECT_FALSE(GameData::Get().skipToEndGame); },
       {"Interface/Back"},
       {}},
      {"SettingsButton",
       nullptr,
       [] { EXPECT_EQ(CameraManager::Get().activeCameraData->settings, "MenuNoShake"); },
       {"Interface/GadgetBulletTime", "Interface/Select"},
       {}},
      {"AchievementsButton", nullptr, nullptr, {"Interface/GadgetBulletTime", "Interface/Select"}, {}},
      {"HelpBackButton", show(InterfaceScript::Panel::Help), nullptr, {"Interface/Back"}, {}},
      {"FullscreenToggleButton",
       [](InterfaceScript&) { Application::SetFullScreen(false); },
       [] { EXPECT_TRUE(Application::fullScreen()); },
       {"Interface/Select"},
       {}},
      {"LeaderboardsButton",
       [](InterfaceScript&) { Application::SetFullScreen(true); },
       [] { EXPECT_FALSE(Application::fullScreen()); },
       {"Interface/Select"},
       {}},
      {"SubmitButton",
       [](InterfaceScript& s) { s.gameObject().world()->CreateObject("SubmitButton"); },
       [] { EXPECT_EQ(World::Current().Find("SubmitButton"), nullptr) << "hidden"; },
       {},
       {}},
      {"PauseButton", nullptr, nullptr, {"Interface/Pause"}, {"level PauseGame"}},
      {"CycleWeaponButton", nullptr, [] { EXPECT_TRUE(HeldNextFrame("NextPrimaryWeapon")); }, {}, {}},
      {"GorvakTimeButton",
       [](InterfaceScript&) { HeldFromNow("GorvakTime"); },
       [] { EXPECT_FALSE(HeldNextFrame("GorvakTime")); },
       {},
       {}},
      {"Explosive",
       [](InterfaceScript&) { HeldFromNow("Fire2"); },
       [] { EXPECT_FALSE(HeldNextFrame("Fire2")); },
       {},
       {}},
      {"DriftButton",
       [](InterfaceScript&) { HeldFromNow("Jump"); },
       [] { EXPECT_FALSE(HeldNextFrame("Jump")); },
       {},
       {}},
      {"CrouchButton",
       [](InterfaceScript&) { HeldFromNow("Crouch"); },
       [] { EXPECT_FALSE(HeldNextFrame("Crouch")); },
       {},
       {}},
      // Names the controller does not know reach only the open sub-panels.
      {"NextPageButton",
       show(InterfaceScript::Panel::MissionSelect),
       nullptr,
       {},
       {"MissionSelectPanel OnButton NextPageButton"}},
      {"ShopItem3", show(InterfaceScript::Panel::Shop), nullptr, {}, {"ShopPanel OnButton ShopItem3"}},
      // The settings panel's own behaviour answers with its select sound.
      {"MusicOnButton",
       show(InterfaceScript::Panel::Settings),
       nullptr,
       {"Interface/Select"},
       {"SettingsPanel OnButton MusicOnButton"}},
      {"ShopItem3", nullptr, nullptr, {}, {}},
      {"", show(InterfaceScript::Panel::Shop), nullptr, {}, {"ShopPanel OnButton "}},
  };
  for (const DispatchCase& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " after " + (c.before ? "its set-up" : "the start"));
    // gtest has already called SetUp for this test and will call TearDown at its end, so taking
    // down first keeps the pairs matched. Each row then builds its own interface.
    TearDown();
    SetUp();
    InterfaceScript& s = *Build();
    GameObject* menu = s.panel(InterfaceScript::Panel::Menu);
    // Records what the controller calls on the menu panel; the MenuSkipButton row depends on it.
    menu->AddComponent<RecordingPanel>()->trace = &trace_;
    Frames(3);
    if (c.before) c.before(s);
    // Capturing begins after the set-up, so sounds made while opening a panel are left out of the
    // comparison.
    LogCapture log;
    s.OnButton(c.button);
    // Logged for unknown names as well; for the empty name the check is met by the bare prefix.
    EXPECT_TRUE(log.Contains("[InterfaceScript] OnButton received: " + std::string(c.button)));
    if (c.check) c.check();
    EXPECT_EQ(Sounds(log), c.sounds);
    EXPECT_EQ(trace_, c.trace);
  }
}

TEST_F(ButtonDispatchTest, BrandingButtonsOpenTheirLinkOnlyWhenLinksAreAllowed) {
  InterfaceScript& s = Started();
  std::vector<std::string> opened;
  LinkOpener::SetEnabled(true);
  // The launcher takes the place of opening a browser and holds opened by reference, so it has to
  // be taken out again before this function returns.
  LinkOpener::SetLauncher([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  Data::Get().clickLinks = false;
  {
    LogCapture log;
    s.OnButton("BrandingButton");
    EXPECT_TRUE(log.Contains("[InterfaceScript] OpenURL called. Globals ClickLinks was false!"));
  }
  EXPECT_EQ(opened, Strings{});
  Data::Get().clickLinks = true;
  for (const char* button : {"BrandingButton", "MoreGamesButton", "SplashButton"}) s.OnButton(button);
  // The keys' texts in the language, each opened as it is.
  EXPECT_EQ(opened, (Strings{KLocalization::Get("BrandingURL"), KLocalization::Get("BrandingMoreGamesURL"),
                             KLocalization::Get("BrandingSplashURL")}));
  // An address that is no web address is never handed on.
  KLocalization::Get().Set("BrandingURL", "file:///etc/passwd");
  s.OnButton("BrandingButton");
  // The count can stay at three only if the changed text is looked up at the press and then turned
  // down.
  EXPECT_EQ(opened.size(), 3u);
  LinkOpener::SetLauncher(nullptr);
  LinkOpener::SetEnabled(false);
}

TEST_F(ButtonDispatchTest, TouchButtonsHoldTheirVirtualButtonFromPointerDownToTheClickOrExit) {
  InterfaceScript& s = Started();
  GameObject* button = world().CreateObject("PrimaryFireButton");
  GameObject* jump = world().CreateObject("JumpButton");
  s.ButtonOnPointerDown(button);
  EXPECT_FALSE(HeldNextFrame("Fire1")) << "no touch controls off phones";
  // The flag is read at the pointer press, so it can be turned on after the interface was built.
  GameData::Get().mobile = true;
  s.ButtonOnPointerDown(button);
  EXPECT_TRUE(HeldNextFrame("Fire1"));
  // A click arrives through OnButton under the button's own name, and that call lets Fire1 go.
  s.OnButton("PrimaryFireButton");
  EXPECT_FALSE(HeldNextFrame("Fire1")) << "released through the click";
  s.ButtonOnPointerDown(jump);
  EXPECT_TRUE(HeldNextFrame("Jump"));
  s.ButtonOnPointerExit(jump);
  EXPECT_FALSE(HeldNextFrame("Jump")) << "released on sliding off";
  s.ButtonOnPointerDown(button);
  s.ButtonOnPointerDown(jump);
  // Both are down together here, so the reset below is shown to release more than the latest one.
  ASSERT_TRUE(HeldNextFrame("Fire1") && HeldNextFrame("Jump"));
  s.ResetDynamicallySetButtons();
  EXPECT_FALSE(HeldNextFrame("Fire1"));
  EXPECT_FALSE(HeldNextFrame("Jump"));
}

TEST_F(ButtonDispatchTest, EnteringAVehicleHoldsUseForExactlyOneFrame) {
  InterfaceScript& s = Started();
  GameData::Get().mobile = true;
  // No pointer press comes before this click: the click itself presses Use, and the controller has
  // to release it on its own a frame later.
  s.OnButton("VehicleEnter");
  Frames(1);
  EXPECT_TRUE(Input::Virtual()->ButtonPressedThisFrame("Use")) << "the hero's input sees it in the next frame";
  EXPECT_TRUE(Input::Virtual()->ButtonHeld("Use"));
  Frames(1);
  EXPECT_FALSE(Input::Virtual()->ButtonPressedThisFrame("Use"));
  EXPECT_FALSE(Input::Virtual()->ButtonHeld("Use")) << "released after that frame";
  // The release is an edge of its own, seen in the very frame in which the hold has ended.
  EXPECT_TRUE(Input::Virtual()->ButtonReleasedThisFrame("Use"));
}

TEST_F(ButtonDispatchTest, HeldTouchButtonsAreLetGoWhenTheHudGoes) {
  // Game over, pause and results each take the HUD away, and with it the on-screen button whose
  // click or exit would have ended the hold. Without a release at that moment the virtual button
  // would stay down.
  for (const auto& hide : std::vector<std::function<void(InterfaceScript&)>>{[](InterfaceScript& s) { s.GameOver(); },
                                                                             [](InterfaceScript& s) { s.PauseGame(); },
                                                                             [](InterfaceScript& s) { s.Results(); }}) {
    TearDown();
    SetUp();
    // Set after SetUp and before Started, so that the interface is built for a level and not for
    // the menu.
    Data::Get().scene = "Level";
    InterfaceScript& s = Started();
    GameData::Get().mobile = true;
    s.ButtonOnPointerDown(world().CreateObject("GorvakTimeButton"));
    ASSERT_TRUE(HeldNextFrame("GorvakTime"));
    hide(s);
    EXPECT_FALSE(HeldNextFrame("GorvakTime"));
  }
}

TEST_F(ButtonDispatchTest, WithoutAControllerTheFocusNeverMoves) {
  InterfaceScript& s = Started();
  s.OnButton("CreditsButton");
  // Long enough for the credits to open. The check below confirms it, so a missing focus cannot be
  // blamed on a panel that is still closed.
  Seconds(1.6f);
  EXPECT_TRUE(s.IsShown(InterfaceScript::Panel::Credits));
  EXPECT_EQ(Focus(), nullptr);
  s.OnButton("CreditsBackButton");
  Frames(2);
  EXPECT_EQ(Focus(), nullptr);
}

TEST_F(ButtonDispatchTest, WithAControllerAnOpenedPanelFocusesItsBackButton) {
  InterfaceScript& s = Started();
  // This flag makes the difference to the test above: the presses are the same, but now the focus
  // follows the panels.
  Data::Get().controllerUseDetected = true;
  s.OnButton("CreditsButton");
  Seconds(1.6f);
  EXPECT_EQ(FocusName(), "CreditsBackButton");
  s.OnButton("CreditsBackButton");
  Frames(1);
  EXPECT_EQ(FocusName(), "PlayButton");
}

TEST_F(ButtonDispatchTest, TheFirstArrowKeyOnAShownPanelBringsTheFocus) {
  Started();
  EXPECT_FALSE(Data::Get().controllerUseDetected);
  // There is no focus yet for this key to move, so it turns detection on and puts the focus on one
  // of the menu's buttons.
  TapKey("Down");
  EXPECT_TRUE(Data::Get().controllerUseDetected);
  EXPECT_NE(Focus(), nullptr);
  EXPECT_TRUE(Focus()->IsChildOf(*world().Find("Interface/MenuPanel"))) << FocusName();
  // Keys move it from button to button from then on.
  const std::string first = FocusName();
  TapKey("Down");

  EXPECT_NE(FocusName(), first);
}

TEST_F(ButtonDispatchTest, TabCountsAsANavigationKey) {
  Started();
  TapKey("Tab");
  EXPECT_TRUE(Data::Get().controllerUseDetected);
}

TEST_F(ButtonDispatchTest, FocusNeverGoesToAButtonCoveredByAnotherPanel) {
  InterfaceScript& s = Started();
  Data::Get().controllerUseDetected = true;
  // The pause panel over the menu: the menu's buttons come first in the
  // hierarchy, but the pause panel's filter covers them.
  s.Show(InterfaceScript::Panel::Pause, true);
  // Forces the focus onto a covered button, so the interface has to notice and move it, not just
  // choose well when a panel opens.
  EventSystem::current()->SetSelectedGameObject(world().Find("Interface/MenuPanel/PlayButton"));
  Frames(2);
  EXPECT_EQ(FocusName(), "PauseResumeButton");
  // Nor to one below a switched-off parent.
  s.Show(InterfaceScript::Panel::Pause, false);
  // With the pause and the menu panel both off, the focus has to leave PauseResumeButton and land
  // inside the options panel.
  s.Show(InterfaceScript::Panel::Menu, false);
  s.Show(InterfaceScript::Panel::Options, true);
  Frames(2);
  ASSERT_NE(Focus(), nullptr);
  EXPECT_TRUE(Focus()->IsChildOf(*s.panel(InterfaceScript::Panel::Options))) << FocusName();
}

TEST_F(ButtonDispatchTest, AModalPanelKeepsTheFocusAndTakesEscape) {
  InterfaceScript& s = Started();
  Data::Get().controllerUseDetected = true;
  GameObject* rate = Make("RatePanel_Prefab");
  rate->AddComponent<Canvas>()->sortOrder = 10;
  rate->AddComponent<RectTransform>();
  rate->AddComponent<RecordingPanel>()->trace = &trace_;
  Element("RateCloseButton", rate, glm::vec2(0.0f), true);
  // From here Escape belongs to this panel until it has been closed. The first tap is answered
  // with Close; the second finds no modal panel in charge and reaches the menu, which quits.
  s.SetModalPanel(rate);
  Frames(2);
  EXPECT_EQ(FocusName(), "RateCloseButton");
  TapKey("Escape");
  EXPECT_EQ(trace_, Strings{"RatePanel_Prefab Close"}) << "closed, and the menu did not quit";
  TapKey("Escape");
  EXPECT_EQ(trace_, (Strings{"RatePanel_Prefab Close", "quit"}));
}

TEST_F(ButtonDispatchTest, EveryShownButtonIsBoundToTheDispatcherAndItsRollover) {
  InterfaceScript& s = Started();
  GameObject* play = world().Find("Interface/MenuPanel/PlayButton");
  Button* button = play->GetComponent<Button>();
  // Swaps the controller's listener for another one after the start, to show that a button is
  // bound again in a later frame and not just once.
  button->RemoveAllListeners();
  button->AddListener([this] { trace_.push_back("foreign listener"); });
  // A button that appears later is bound in the frame it shows.
  GameObject* later = Element("ShopButtonLater", s.panel(InterfaceScript::Panel::Menu), glm::vec2(0, -300), true);
  Frames(1);
  LogCapture log;
  later->GetComponent<Button>()->Press();
  EXPECT_TRUE(log.Contains("[InterfaceScript] OnButton received: ShopButtonLater"));
  button->Press();
  EXPECT_TRUE(log.Contains("[InterfaceScript] OnButton received: PlayButton"));
  EXPECT_EQ(trace_, Strings{}) << "the foreign listener was replaced";
  // Drops whatever the two presses logged, so that the rollover is the one sound left to find.
  log.Clear();
  later->GetComponent<UiEventTrigger>()->OnPointerEnter();
  EXPECT_EQ(Sounds(log), Strings{"Interface/RollOver"});
}

}  // namespace
}  // namespace gorvak::test
