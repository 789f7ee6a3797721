/*
 * Runs the menu panel in a headless engine against a small hand-built interface tree, and checks
 * what it shows, logs, fades and links. Each test puts its state (the skip flag, the stored
 * rating, the platform) in place first, then calls ShowMenu, then steps frames with Run. Results
 * are read back from the object tree, from the calls the recording controller collected, and from
 * GameData. Timings are in frames of 1/60 s, so they do not depend on the speed of the machine.
 */
#include <map>
#include <optional>
#include <string>

#include "MenuFixture.h"
#include "ads/AdsScript.h"
#include "ads/RateSystem.h"
#include "interface/DeerMenuScript.h"
#include "interface/MenuPanel.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace gorvak::test {
namespace {

// The interface root with the menu panel, the options strip with its
// settings button, the menu scenery with the figure, and the camera anchor.
class MenuPanelTest : public MenuFixture {
 protected:
  void SetUp() override {
    // The base comes first: it makes the engine, and world() dereferences it.
    MenuFixture::SetUp();
    root_ = world().CreateObject("Interface");
    root_->AddComponent<Canvas>();
    root_->AddComponent<RectTransform>();
    GameObject* options = world().CreateObject("OptionsPanel", root_);
    options->AddComponent<RectTransform>();
    GameObject* strip = world().CreateObject("OptionsButtons", options);
    strip->AddComponent<RectTransform>();
    GameObject* settings = world().CreateObject("SettingsButton", strip);
    settings->AddComponent<RectTransform>();
    settings->AddComponent<Button>();
    // Hidden at the start, so that finding it active later shows that the menu turned it on. The
    // figure below is hidden for the same reason.
    options->SetActive(false);
    GameObject* scenery = world().CreateObject("MenuObjects");
    world().CreateObject("MenuFigure", scenery)->SetActive(false);
    deer_ = scenery->AddComponent<DeerMenuScript>();
    // Away from the origin, so a figure that was never moved fails the position check.
    deer_->deerMenuPosition = glm::vec3(1.0f, 0.0f, 2.0f);
    world().CreateObject("MenuCamera_Dummy");
  }

  // Shows the menu as the controller does at StartMenu.
  void ShowMenu() {
    // Copies only when there is no panel yet. A test can prepare panel_ itself beforehand, or set
    // it to null to get a new menu.
    if (!panel_) panel_ = Copy("Prefabs/Interface/MenuPanel", root_);
    panel_->SetActive(true);
    menu_ = panel_->GetComponent<MenuPanel>();
  }

  // Needs ShowMenu first, since panel_ is dereferenced. A path that finds nothing counts as not
  // shown.
  bool PanelShows(const std::string& aPath) const { return Shown(panel_, aPath); }

  int Fades(const std::string& aFade) const {
    // Matches the whole recorded text, so "FadeWhiteShort" counts "Fade FadeWhiteShort" only. The
    // count runs from the start of the test.
    return static_cast<int>(std::count(controller_->calls.begin(), controller_->calls.end(), "Fade " + aFade));
  }

  GameObject* root_ = nullptr;
  GameObject* panel_ = nullptr;
  MenuPanel* menu_ = nullptr;
  DeerMenuScript* deer_ = nullptr;
};

// When each part of the menu first shows, in seconds after the menu opened.
TEST_F(MenuPanelTest, TheTitleShowRevealsThePiecesOnTime) {
  LogCapture log;
  ShowMenu();
  const std::uint64_t opened = frame();
  std::map<std::string, double> firstShown;
  const char* parts[] = {"MenuSkipButton", "TitlePiece1", "TitlePiece2", "TitlePiece3", "PlayButton"};
  // Gives up after 720 frames (12 s), two seconds past the time the play button is due.
  for (int i = 0; i < 12 * 60 && !firstShown.count("PlayButton"); ++i) {
    Run(1);
    for (const char* part : parts) {
      // Only the first sighting is kept. The first look comes after one frame, so the earliest
      // possible time is 1/60 s.
      if (!firstShown.count(part) && PanelShows(part)) firstShown[part] = (frame() - opened) / 60.0;
    }
  }
  struct Due {
    const char* part;
    double seconds;
  };
  const Due due[] = {
      {"MenuSkipButton", 0.0}, {"TitlePiece1", 5.0}, {"TitlePiece2", 5.5}, {"TitlePiece3", 7.5}, {"PlayButton", 10.0}};
  for (const Due& d : due) {
    // Must stop the test: operator[] below would add a missing part with time 0, and the skip
    // button, due at 0, would then pass.
    ASSERT_TRUE(firstShown.count(d.part)) << d.part;
    // Three frames of slack: TitlePiece2, due at 5.5 s (frame 330), may appear from about frame
    // 327 to 333.
    EXPECT_NEAR(firstShown[d.part], d.seconds, 3.0 / 60.0) << d.part;
  }
  EXPECT_EQ(Fades("FadeWhiteShort"), 2);
  EXPECT_EQ(Fades("FadeWhiteFlash"), 1);
  EXPECT_FALSE(PanelShows("MenuSkipButton"));
  EXPECT_TRUE(PanelShows("ShopButton"));
  EXPECT_TRUE(PanelShows("AchievementsButton"));
  EXPECT_TRUE(PanelShows("AchievementsButton/CreditsButton"));
  EXPECT_TRUE(root_->Find("OptionsPanel")->activeSelf());
  EXPECT_TRUE(GameData::Get().skipMenuPanelSequence);
  EXPECT_TRUE(log.Contains("[MenuPanel] MenuPanelSequence started"));
  EXPECT_TRUE(log.Contains("[MenuPanel] MenuPanelSequence ended"));
  // Then the figure, the rating offer (nothing stored yet) and the banner.
  const GameObject* figure = world().Find("MenuObjects")->Find("MenuFigure");
  EXPECT_TRUE(figure->activeSelf());
  EXPECT_EQ(figure->transform().position(), deer_->deerMenuPosition);
  // The number is random, so only its range can be checked, both ends included.
  EXPECT_GE(deer_->RandomAnimationNumber, 1);
  EXPECT_LE(deer_->RandomAnimationNumber, 23);
  EXPECT_NE(RateSystem::FindOpen(), nullptr);
  ASSERT_NE(AdsScript::Find(), nullptr);
  EXPECT_EQ(AdsScript::Find()->bannerShows(), 1);
  // The play button has the focus.
  ASSERT_FALSE(controller_->calls.empty());
  // Looks through all the calls, since other operations may be recorded after the focus is set.
  // The argument is the button's full path, not its bare name.
  EXPECT_NE(std::find(controller_->calls.begin(), controller_->calls.end(),
                      "SetSelectedGameObject " + panel_->Find("PlayButton")->Path()),
            controller_->calls.end());
}

// Releasing Submit during the show ends it at once; a menu made later in
// the same run (after a scene reload) never plays it again.
TEST_F(MenuPanelTest, SubmitSkipsTheShowAndItNeverRunsAgain) {
  ShowMenu();
  // The script uses absolute frame numbers, hence the offset from frame(). The key goes down at
  // +120 and up at +121.
  PlayInput(std::to_string(frame() + 120) + " key-down Return\n" + std::to_string(frame() + 121) + " key-up Return\n");
  // Stops one frame before the key press, about 2 s in and well before the first title piece at 5
  // s. This shows that the show was still running.
  Run(119);
  ASSERT_TRUE(PanelShows("MenuSkipButton"));
  ASSERT_FALSE(PanelShows("TitlePiece1"));
  // Ends at +122, just past the release. The play button would not be due until +600 without the
  // skip.
  Run(3);
  for (const char* part : {"TitlePiece1", "TitlePiece2", "TitlePiece3", "PlayButton", "ShopButton"}) {
    EXPECT_TRUE(PanelShows(part)) << part;
  }
  EXPECT_FALSE(PanelShows("MenuSkipButton"));
  EXPECT_FALSE(menu_->showRunning());
  EXPECT_EQ(Fades("FadeWhiteFlash"), 1);
  EXPECT_TRUE(GameData::Get().skipMenuPanelSequence);
  // Nothing of the show comes later.
  Run(12 * 60);
  // Twelve more seconds outlast the full show. Unchanged counts mean that none of its remaining
  // fades were still waiting to run.
  EXPECT_EQ(Fades("FadeWhiteShort"), 0);
  EXPECT_EQ(Fades("FadeWhiteFlash"), 1);

  world().Destroy(panel_);
  // The first menu may have opened the rating panel, so it is closed before the second menu is
  // made.
  if (RateSystem* rate = RateSystem::FindOpen()) rate->hideRatePanel();
  Run(1);
  // Makes ShowMenu copy the template again, so the new menu has only GameData to tell it that the
  // show has been played.
  panel_ = nullptr;
  LogCapture log;
  ShowMenu();
  // Checked after each frame, because a skip button that appeared briefly would be gone by the
  // end.
  bool skipEverShown = false;
  for (int i = 0; i < 3; ++i) {
    Run(1);
    skipEverShown = skipEverShown || PanelShows("MenuSkipButton");
  }
  EXPECT_FALSE(skipEverShown);
  EXPECT_TRUE(PanelShows("PlayButton"));
  EXPECT_TRUE(PanelShows("TitlePiece3"));
  EXPECT_FALSE(log.Contains("[MenuPanel] MenuPanelSequence ended"));
}

// A submitted rating is never offered again.
TEST_F(MenuPanelTest, TheRatingPanelIsOfferedOnlyWhileNoRatingWasSubmitted) {
  GameData::Get().skipMenuPanelSequence = true;
  // Stored before the menu opens. In the title show test nothing is stored under this key, and
  // there the offer does open.
  PersistentStore::SetInt("#ShowRateUsPanel", 1);
  ShowMenu();
  Run(3);
  EXPECT_TRUE(PanelShows("PlayButton"));
  EXPECT_EQ(RateSystem::FindOpen(), nullptr);
}

// A menu hidden in the middle of the show comes back finished.
TEST_F(MenuPanelTest, AMenuHiddenDuringTheShowComesBackFinished) {
  ShowMenu();
  // One second in: the show has started, but no title piece is due yet.
  Run(60);
  panel_->SetActive(false);
  Run(5);
  panel_->SetActive(true);
  Run(1);
  EXPECT_TRUE(PanelShows("PlayButton"));
  EXPECT_TRUE(PanelShows("TitlePiece1"));
  EXPECT_FALSE(PanelShows("MenuSkipButton"));
}

// A part the layout lacks is reported once, naming the field and its path,
// and the rest of the menu works.
TEST_F(MenuPanelTest, AMissingPartIsReportedOnceAndTheRestShows) {
  GameData::Get().skipMenuPanelSequence = true;
  // Made here rather than by ShowMenu, so that the button can be taken out before the panel is
  // activated. ShowMenu then keeps this copy.
  panel_ = Copy("Prefabs/Interface/MenuPanel", root_);
  world().DestroyImmediate(panel_->Find("ShopButton"));
  LogCapture log;
  ShowMenu();
  Run(3);
  // Skipping when the menu is already finished gives the panel another chance to report the
  // missing part, which would raise the count to 2.
  menu_->SkipMenuPanelSequence();
  Run(1);
  int reports = 0;
  for (const auto& line : log.Lines()) {
    // Both the level and the text must match, so other errors do not disturb the count.
    if (line.level == LogLevel::Error &&
        line.text.find("shopButton \"ShopButton\" finds nothing") != std::string::npos) {
      ++reports;
    }
  }
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(PanelShows("PlayButton"));
  EXPECT_TRUE(PanelShows("AchievementsButton"));
}

// One platform and the effect it has on the two buttons under ShopButton, of which one stays and
// the other is hidden.
struct NavigationCase {
  const char* platform;
  const char* lastRow;    // the button of the last row that stays
  const char* hiddenOne;  // the one hidden on this platform
};

// Takes its set-up and helpers from MenuPanelTest and adds the platform as a parameter.
class MenuNavigationTest : public MenuPanelTest, public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(MenuNavigationTest, LeadsToTheButtonThePlatformKeeps) {
  const NavigationCase& c = GetParam();
  // Set after SetUp has initialized Data and before the menu is shown, so the panel finds the
  // platform when it starts.
  Data::Get().platform = c.platform;
  GameData::Get().skipMenuPanelSequence = true;
  ShowMenu();
  Run(3);
  const std::string lastRow = std::string("ShopButton/") + c.lastRow;
  EXPECT_TRUE(PanelShows(lastRow));
  EXPECT_FALSE(PanelShows(std::string("ShopButton/") + c.hiddenOne));
  // Paths are relative to the menu panel. A wrong path crashes here instead of failing a check,
  // because Find's result is used directly.
  const auto selectable = [&](const std::string& path) { return panel_->Find(path)->GetComponent<Selectable>(); };
  const Selectable* achievements = selectable("AchievementsButton");
  EXPECT_EQ(achievements->navigation, Selectable::Navigation::Explicit);
  EXPECT_EQ(achievements->selectOnUp.get(), selectable("PlayButton"));
  EXPECT_EQ(achievements->selectOnDown.get(), nullptr);
  EXPECT_EQ(achievements->selectOnLeft.get(), selectable("AchievementsButton/CreditsButton"));
  EXPECT_EQ(achievements->selectOnRight.get(), selectable(lastRow));
  const Selectable* shop = selectable("ShopButton");
  // This link leaves the menu panel: the settings button belongs to the options strip, a separate
  // branch under the interface root.
  EXPECT_EQ(shop->selectOnUp.get(),
            root_->Find("OptionsPanel/OptionsButtons/SettingsButton")->GetComponent<Selectable>());
  // Down from the shop and right from the achievements must both reach the button that stays. On
  // "PC" that is QuitApplicationButton and on "iOS" MoreGamesButton; a link to the hidden one
  // would lead nowhere visible.
  EXPECT_EQ(shop->selectOnDown.get(), selectable(lastRow));
  EXPECT_EQ(shop->selectOnLeft.get(), selectable("PlayButton"));
  EXPECT_EQ(shop->selectOnRight.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Platforms, MenuNavigationTest,
                         ::testing::Values(NavigationCase{"PC", "QuitApplicationButton", "MoreGamesButton"},
                                           NavigationCase{"Linux", "QuitApplicationButton", "MoreGamesButton"},
                                           NavigationCase{"OSXEditor", "QuitApplicationButton", "MoreGamesButton"},
                                           NavigationCase{"iOS", "MoreGamesButton", "QuitApplicationButton"},
                                           NavigationCase{"Android", "MoreGamesButton", "QuitApplicationButton"},
                                           NavigationCase{"WebGL", "MoreGamesButton", "QuitApplicationButton"}),
                         [](const ::testing::TestParamInfo<NavigationCase>& info) {
                           // The platform becomes part of the test's name, so it must be unique
                           // and hold only letters, digits or underscores.
                           return std::string(info.param.platform);
                         });

}  // namespace
}  // namespace gorvak::test
