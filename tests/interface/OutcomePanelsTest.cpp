// The shop, the results, game-over and end-of-game panels and the medal
// overview in the shipped layouts: what each shows and when, what it
// sounds, what buying does, and what each builds per showing.

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "InterfaceFixture.h"
#include "ads/AdsScript.h"
#include "data/GenericFunctionsScript.h"
#include "interface/AchievementsOverviewPanel.h"
#include "interface/EndGamePanel.h"
#include "interface/GameOverPanel.h"
#include "interface/KTweenAlpha.h"
#include "interface/ResultsPanel.h"
#include "interface/ShopPanel.h"
#include "missions/MedalsBaseManager.h"
#include "missions/MedalsManager.h"
#include "missions/MissionData.h"
#include "missions/ShopItemManager.h"
#include "platform/core/Random.h"
#include "platform/ui/Graphic.h"

namespace gorvak::test {
namespace {

using Panel = InterfaceScript::Panel;
using Strings = std::vector<std::string>;

// Drives the interface's panels frame by frame and records when parts show, what they say and
// which sounds play. A test builds the interface through Started(), writes cash, purchases or a
// mission record into the shared singletons, shows a panel, steps time and then reads the scene.
// Those values go in before the panel is shown, since what it displays is drawn from them. Loops
// over several cases call TearDown() and SetUp() themselves, so no case inherits the singletons or
// objects of the one before.
class OutcomePanelsTest : public InterfaceFixture {
 protected:
  // The scene name has to be in Data before Build() runs, so the interface starts up for that
  // scene. The three frames let start-up work finish before a test touches a panel.
  InterfaceScript& Started(const std::string& scene = "Menu") {
    Data::Get().scene = scene;
    InterfaceScript& s = *Build();
    Frames(3);
    return s;
  }

  // A null object counts as not showing, so the result of a lookup can be passed straight in. An
  // absent part and a hidden one therefore read the same; where presence matters, tests assert the
  // pointer first.
  static bool On(const GameObject* object) { return object && object->activeInHierarchy(); }
  // The marker text stands in for a missing object or component, so a wrong path fails as a
  // readable mismatch instead of a crash.
  static std::string TextOf(const GameObject* object) {
    const Text* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->text : "<no text>";
  }
  static GameObject* Below(GameObject* from, const std::string& path) { return from ? from->Find(path) : nullptr; }

  // Steps frames until the condition holds (or the limit passes); the
  // seconds it took at 60 frames a second.
  float SecondsUntil(const std::function<bool()>& condition, float limit = 20.0f) {
    // The condition is tested before a frame is stepped, so one that already holds gives 0, and 30
    // frames of waiting give 0.5. The default limit of 20 s allows 1200 steps before the last
    // test.
    for (int frame = 0; frame <= static_cast<int>(limit * 60.0f); ++frame) {
      if (condition()) return static_cast<float>(frame) / 60.0f;
      Frames(1);
    }
    // Negative on timeout, so a caller asserting a result above zero rejects both a panel that
    // never came and one that was up from the start.
    return -1.0f;
  }

  // Steps frames for that long and notes, for each part below the panel,
  // the seconds at which it first showed.
  std::map<std::string, float> Reveal(GameObject* panel, const Strings& parts, float seconds) {
    // Only first sightings are stored: a part that hides again keeps its time, and one that never
    // shows has no key, which is how callers check that something stayed hidden.
    std::map<std::string, float> shownAt;
    for (int frame = 0; frame <= static_cast<int>(seconds * 60.0f); ++frame) {
      for (const std::string& part : parts) {
        // Looking before stepping makes frame 0 the state left by the call that opened the panel,
        // so parts shown at once are noted at 0.0. A part first seen on frame 90 is noted at 1.5.
        if (!shownAt.count(part) && On(Below(panel, part))) shownAt[part] = static_cast<float>(frame) / 60.0f;
      }
      Frames(1);
    }
    return shownAt;
  }

  // The live copies directly below a container, and those being freed.
  static std::size_t LiveChildren(const GameObject* holder) {
    // Children marked for destruction can still hang below the container for a while, so they are
    // left out. Tests that also need the old copies detached compare childCount() as well.
    return static_cast<std::size_t>(std::count_if(holder->children().begin(), holder->children().end(),
                                                  [](const auto& child) { return !child->IsDestroying(); }));
  }
};

// ---- The shop ---------------------------------------------------------

struct ShopCase {
  const char* name;
  std::int32_t cash;
  Strings owned;
  // Item numbers in ascending order, because they are compared as whole vectors with lists
  // gathered by counting from 1 to 15.
  std::vector<int> expectNew;
  std::vector<int> expectCheck;
};

TEST_F(OutcomePanelsTest, ShopIconsMarkOwnedAndAffordableItems) {
  const ShopCase cases[] = {
      {"an empty wallet", 0, {}, {}, {}},
      {"cash equal to the cheapest price", 1000, {}, {11}, {}},
      {"owned items are ticked, never new", 5000, {"ShopItem6", "ShopItem12"}, {7, 8, 11, 13}, {6, 12}},
      {"everything affordable", 1000000, {"ShopItem1"}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {1}},
  };
  for (const ShopCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already set up once before the body runs, so each round starts by taking
    // that down. The last SetUp() here is matched by the framework's own TearDown().
    TearDown();
    SetUp();
    InterfaceScript& s = Started();
    // Cash and purchases are set before Show(), which builds the icons with their marks. With 5000
    // in the wallet, items 7, 8, 11 and 13 are marked new; 6 and 12 are owned, so they get the
    // tick instead.
    GameData::Get().cash = c.cash;
    GameData::Get().boughtShopItems = c.owned;
    s.Show(Panel::Shop, true);
    Seconds(0.5f);
    GameObject* grid = Below(s.panel(Panel::Shop), "ShopItems");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(LiveChildren(grid), 15u);
    std::vector<int> marked;
    std::vector<int> ticked;
    for (int i = 1; i <= 15; ++i) {
      GameObject* icon = grid->Find("ShopItem" + std::to_string(i));
      ASSERT_NE(icon, nullptr) << i;
      if (On(icon->Find("New"))) marked.push_back(i);
      if (On(icon->Find("Check"))) ticked.push_back(i);
      // Opening the shop describes the first item but frames none; a frame appears only once an
      // item is picked.
      EXPECT_FALSE(On(icon->Find("Selector")));
      // Placed in five columns of three rows from the top left.
      const auto* rect = icon->GetComponent<RectTransform>();
      // Item 7 has index 6, so it sits in column 1 at x = -256 + 128 = -128, and in the second row
      // at y = 42. The row heights are listed one by one because the gaps differ: 104, then 100.
      EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -256.0f + 128.0f * static_cast<float>((i - 1) % 5));
      EXPECT_FLOAT_EQ(rect->anchoredPosition.y, i <= 5 ? 146.0f : (i <= 10 ? 42.0f : -58.0f));
    }
    EXPECT_EQ(marked, c.expectNew);
    EXPECT_EQ(ticked, c.expectCheck);
  }
}

TEST_F(OutcomePanelsTest, TheShopRevealsItsPartsInTurnAndStartsOnTheFirstItem) {
  InterfaceScript& s = Started();
  GameData::Get().cash = 12500;
  GameObject* shop = s.panel(Panel::Shop);
  // Reveal() has to follow directly, with no frame between, or all the noted times would come out
  // early.
  s.Show(Panel::Shop, true);
  const auto shownAt =
      Reveal(shop, {"Background", "Header", "ShopItems", "Information", "Cash", "ShopBackButton"}, 0.6f);
  const std::pair<const char*, float> expected[] = {{"Background", 0.0f},  {"Header", 0.0f}, {"ShopItems", 0.1f},
                                                    {"Information", 0.2f}, {"Cash", 0.3f},   {"ShopBackButton", 0.4f}};
  for (const auto& [part, at] : expected) {
    ASSERT_TRUE(shownAt.count(part)) << part;
    // The tolerance is a little more than one frame at 60 a second (about 0.017 s), so a part may
    // come one frame off but not two.
    EXPECT_NEAR(shownAt.at(part), at, 0.02f) << part;
  }
  EXPECT_EQ(TextOf(Below(shop, "Information/InformationHeader")), KLocalization::Get("ShopItem1HeaderText"));
  EXPECT_EQ(TextOf(Below(shop, "Information/InformationDescription")), KLocalization::Get("ShopItem1DescriptionText"));
  EXPECT_EQ(TextOf(Below(shop, "Information/BuyButton/Label")), KLocalization::Get("BuyText") + " $20,000");
  EXPECT_EQ(TextOf(Below(shop, "Cash/CashValue")), "$12,500");
  // The wallet line follows the cash every frame.
  GameData::Get().cash = 1234567;
  Frames(1);
  EXPECT_EQ(TextOf(Below(shop, "Cash/CashValue")), "$1,234,567");
}

TEST_F(OutcomePanelsTest, BuyingWithCashEqualToThePriceLeavesNothingNewAndShowsTheItemOwned) {
  InterfaceScript& s = Started();
  GameData::Get().cash = 5000;
  GameObject* shop = s.panel(Panel::Shop);
  s.Show(Panel::Shop, true);
  Seconds(0.5f);
  GameObject* grid = Below(shop, "ShopItems");
  // Item 13 costs exactly the 5000 in the wallet, so a price equal to the cash must already count
  // as affordable before the purchase.
  ASSERT_TRUE(On(grid->Find("ShopItem13/New")));
  LogCapture log;
  s.OnButton("ShopItem13");
  s.OnButton("BuyButton");
  // The first sound belongs to picking the item and the second to the purchase. BuyButton names no
  // item: it acts on the one picked last.
  EXPECT_EQ(Sounds(log), (Strings{"Interface/Equip", "Interface/Buy"}));
  // The wallet text is rewritten once per frame, so it needs this step to show the new amount.
  Frames(1);
  EXPECT_EQ(GameData::Get().cash, 0);
  EXPECT_TRUE(ShopItemManager::Get().IsBought("ShopItem13"));
  EXPECT_EQ(TextOf(Below(shop, "Cash/CashValue")), "$0");
  EXPECT_TRUE(On(Below(shop, "Information/Owned")));
  EXPECT_FALSE(On(Below(shop, "Information/BuyButton")));
  ASSERT_EQ(LiveChildren(grid), 15u) << "rebuilt, not added to";
  for (int i = 1; i <= 15; ++i) {
    // Looked up again after the purchase, because buying replaces the icons and pointers taken
    // earlier would refer to the old ones.
    GameObject* icon = grid->Find("ShopItem" + std::to_string(i));
    EXPECT_FALSE(On(icon->Find("New"))) << "nothing is affordable now: " << i;
    EXPECT_EQ(On(icon->Find("Check")), i == 13) << i;
  }
}

TEST_F(OutcomePanelsTest, ARefusedBuyWarnsForOneSecondOfGameTimeAndChangesNothing) {
  InterfaceScript& s = Started();
  // One dollar short of the first item's 20,000, the closest amount that must still be refused.
  GameData::Get().cash = 19999;
  GameObject* shop = s.panel(Panel::Shop);
  s.Show(Panel::Shop, true);
  Seconds(0.5f);
  LogCapture log;
  s.OnButton("BuyButton");  // the first item, $20,000
  EXPECT_EQ(Sounds(log), Strings{"Interface/Unavailable"});
  EXPECT_EQ(GameData::Get().cash, 19999);
  EXPECT_TRUE(GameData::Get().boughtShopItems.empty());
  GameObject* warning = Below(shop, "Information/NotEnoughCash");
  EXPECT_TRUE(On(warning));
  // The two checks enclose the one-second limit: still up at 0.9 s, gone by 1.05 s.
  Seconds(0.9f);
  EXPECT_TRUE(On(warning));
  Seconds(0.15f);
  EXPECT_FALSE(On(warning));
  // In game time: a stopped clock keeps it up.
  s.OnButton("BuyButton");
  // With the time scale at zero the frames still step but game time stands still, so two real
  // seconds do not use up the warning's one. Once the scale is back at 1, the remaining time runs
  // out within 1.1 s.
  Time::SetTimeScale(0.0f);
  Seconds(2.0f);
  EXPECT_TRUE(On(warning));
  Time::SetTimeScale(1.0f);
  Seconds(1.1f);
  EXPECT_FALSE(On(warning));
}

TEST_F(OutcomePanelsTest, SelectingAnItemClearsEveryOtherFrameAndItsNewMark) {
  InterfaceScript& s = Started();
  GameData::Get().cash = 100000;
  GameObject* shop = s.panel(Panel::Shop);
  s.Show(Panel::Shop, true);
  Seconds(0.5f);
  // The container outlives a rebuild and only its children are replaced, so this pointer stays
  // good across the second showing below, while the icons are found afresh for each check.
  GameObject* grid = Below(shop, "ShopItems");
  // Two picks in a row show both effects: the frame moves from item 3 to item 4, whereas the new
  // mark that item 3 lost does not come back.
  s.OnButton("ShopItem3");
  s.OnButton("ShopItem4");
  for (int i = 1; i <= 15; ++i) {
    EXPECT_EQ(On(grid->Find("ShopItem" + std::to_string(i) + "/Selector")), i == 4) << i;
  }
  EXPECT_FALSE(On(grid->Find("ShopItem4/New")));
  EXPECT_FALSE(On(grid->Find("ShopItem3/New"))) << "stays hidden until the icons are rebuilt";
  EXPECT_TRUE(On(grid->Find("ShopItem5/New")));
  EXPECT_EQ(TextOf(Below(shop, "Information/InformationHeader")), KLocalization::Get("ShopItem4HeaderText"));
  EXPECT_EQ(TextOf(Below(shop, "Information/BuyButton/Label")), KLocalization::Get("BuyText") + " $45,000");
  // A name that is no icon only clears the frames.
  LogCapture log;
  // The capture starts just before this press, so the empty sound list speaks for the unknown name
  // alone. The description keeps item 4 although its frame is gone.
  s.OnButton("NoSuchItem");
  EXPECT_FALSE(On(grid->Find("ShopItem4/Selector")));
  EXPECT_EQ(TextOf(Below(shop, "Information/InformationHeader")), KLocalization::Get("ShopItem4HeaderText"));
  EXPECT_EQ(Sounds(log), Strings{});
  // The next showing starts afresh on the first item.
  s.Show(Panel::Shop, false);
  // Showing the shop again rebuilds the icons from the current cash, which is why item 3, still
  // affordable and not bought, has its new mark back.
  s.Show(Panel::Shop, true);
  Seconds(0.5f);
  EXPECT_EQ(TextOf(Below(shop, "Information/InformationHeader")), KLocalization::Get("ShopItem1HeaderText"));
  EXPECT_TRUE(On(grid->Find("ShopItem3/New")));
}

TEST_F(OutcomePanelsTest, OnPhonesTheVehicleBuilderHasNoBuyButton) {
  for (const bool owned : {false, true}) {
    SCOPED_TRACE(owned ? "owned" : "not owned");
    TearDown();
    SetUp();
    InterfaceScript& s = Started();
    // Set before the shop is shown and an item is picked, as the choice between the buy button and
    // the owned label depends on it. Item 5 unowned shows neither of the two; owned, it shows the
    // label alone.
    GameData::Get().mobile = true;
    GameData::Get().cash = 100000;
    if (owned) GameData::Get().boughtShopItems = {"ShopItem5"};
    GameObject* shop = s.panel(Panel::Shop);
    s.Show(Panel::Shop, true);
    Seconds(0.5f);
    s.OnButton("ShopItem5");
    EXPECT_FALSE(On(Below(shop, "Information/BuyButton")));
    EXPECT_EQ(On(Below(shop, "Information/Owned")), owned);
    s.OnButton("ShopItem6");
    EXPECT_TRUE(On(Below(shop, "Information/BuyButton"))) << "every other item sells";
  }
}

// Escape in a menu page is its back button, once: the menu it leads back
// to does not also quit the game in the same frame.
TEST_F(OutcomePanelsTest, EscapeLeavesTheShopAndTheOverviewForTheMenuWithoutQuitting) {
  for (const Panel page : {Panel::Shop, Panel::AchievementsOverview}) {
    TearDown();
    SetUp();
    InterfaceScript& s = Started();
    // The menu is hidden first, as when a page has been opened from it, so finding it shown
    // afterwards proves that the back action brought it up.
    s.Show(Panel::Menu, false);
    s.Show(page, true);
    Seconds(1.5f);
    LogCapture log;
    TapKey("Escape");
    EXPECT_FALSE(s.IsShown(page));
    EXPECT_TRUE(s.IsShown(Panel::Menu));
    EXPECT_EQ(std::count(trace_.begin(), trace_.end(), "quit"), 0);
    EXPECT_EQ(Sounds(log), Strings{"Interface/Back"});
  }
}

// ---- Results ----------------------------------------------------------

struct ResultsCase {
  const char* name;
  std::int32_t score;
  std::int32_t best;  // the mission's best score before this run
  std::int32_t targetScore;
  std::int32_t time;
  // Zero marks a mission with no earlier win rather than a time of zero.
  std::int32_t bestTime;  // the best time before this run, 0 for none
  std::int32_t targetTime;
  bool package;
  std::int32_t highscore;
  bool lastMission;
  // What shows:
  bool badge;
  // Expected outcome of the three checks. Score and time are judged on the best values including
  // this run, so a weak run can still count as met: 800 points with an earlier best of 5000 meets
  // a target of 2000.
  bool scoreMet, timeMet, packageMet;
  std::int32_t highscoreAfter;
  // The sounds from the panel's opening onwards; the jingle that precedes it is the same for all
  // cases and is put in front by the test.
  Strings sounds;
};

TEST_F(OutcomePanelsTest, ResultsRevealTheirLinesInTurnWithTheirTextsColoursIconsAndSounds) {
  const ResultsCase cases[] = {
      {"a first win that beats everything",
       2500,
       0,
       2000,
       65000,
       0,
       180000,
       true,
       1000,
       false,
       true,
       true,
       true,
       true,
       2500,
       {"Interface/Results", "Interface/Achievement", "Interface/ScoreLarge", "Interface/HighScore", "Interface/Trophy",
        "Interface/Trophy", "Interface/Trophy", "Interface/Buy"}},
      {"nothing met, no highscore",
       500,
       0,
       2000,
       200000,
       0,
       180000,
       false,
       1000,
       false,
       false,
       false,
       false,
       false,
       1000,
       {"Interface/Results", "Interface/Achievement", "Interface/ScoreLarge", "Interface/Trophy", "Interface/Trophy",
        "Interface/Buy"}},
      {"a score equal to the highscore shows no badge",
       1000,
       0,
       2000,
       100000,
       0,
       180000,
       false,
       1000,
       false,
       false,
       false,
       true,
       false,
       1000,
       {"Interface/Results", "Interface/Achievement", "Interface/ScoreLarge", "Interface/Trophy", "Interface/Trophy",
        "Interface/Trophy", "Interface/Buy"}},
      // An older best above the highscore (a save from before it was kept)
      // never lowers the highscore to this weaker run.
      {"a mission best above the highscore, a weaker run",
       800,
       5000,
       2000,
       100000,
       90000,
       180000,
       false,
       1000,
       false,
       false,
       true,
       true,
       false,
       1000,
       {"Interface/Results", "Interface/Achievement", "Interface/ScoreLarge", "Interface/Trophy", "Interface/Trophy",
        "Interface/Trophy", "Interface/Buy"}},
      // The time check takes the best time: a slow run after a fast win.
      {"the best time beats the target, this run does not",
       2100,
       2100,
       2000,
       240000,
       60000,
       180000,
       false,
       2100,
       true,
       false,
       true,
       true,
       false,
       2100,
       {"Interface/Results", "Interface/Achievement", "Interface/ScoreLarge", "Interface/Trophy", "Interface/Trophy",
        "Interface/Trophy", "Interface/Buy"}},
  };
  for (const ResultsCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Tests that read FocusedObject() switch this on before building the interface, so that
    // buttons receive the focus.
    Data::Get().controllerUseDetected = true;
    InterfaceScript& s = Started("Level");
    auto mission = std::make_shared<MissionData>();
    // A mission number equal to loopMissionsAt is treated as the last one, which swaps the
    // continue button for the end-of-game button and drops the quit button.
    mission->mission = c.lastMission ? GameData::Get().loopMissionsAt : 1;
    mission->score = c.score;
    mission->totalScore = std::max(c.score, c.best);
    mission->targetScore = c.targetScore;
    mission->time = c.time;
    // Without the zero case the minimum would be 0 for a first win and would meet any target time.
    // With an earlier best of 60000, a run of 240000 still leaves 60000.
    mission->totalTime = c.bestTime == 0 ? c.time : std::min(c.time, c.bestTime);
    mission->targetTime = c.targetTime;
    mission->hiddenPackage = c.package;
    MissionManager::Get().missionData = mission;
    GameData::Get().highscore = c.highscore;
    GameData::Get().cash = 43210;
    GameObject* panel = s.panel(Panel::Results);
    // Created before Results() is called, because the victory jingle sounds before the panel
    // itself is up and must be the first entry.
    LogCapture log;
    s.Results();
    // Results() does not open the panel at once, so the clock for the reveal times starts only
    // when the panel is seen. Both a timeout and an immediate showing fail here.
    ASSERT_GT(SecondsUntil([&] { return s.IsShown(Panel::Results); }), 0.0f);
    const Strings parts = {"Filter",
                           "Header",
                           "Comment",
                           "Score",
                           "NewHighscore",
                           "Time",
                           "Progress",
                           "Progress/TargetScore",
                           "Progress/TargetTime",
                           "Progress/HiddenPackage",
                           "Cash",
                           "ContinueButton",
                           "EndGameButton"};
    // The slowest case ends with its button at 8 s, so 14 s leaves room to notice a part that
    // should have stayed hidden, such as the other of the two closing buttons.
    const auto shownAt = Reveal(panel, parts, 14.0f);
    // Each line after the one before it; a met check after a half-second pause.
    const float badgeWait = c.badge ? 1.0f : 0.0f;
    const float time = 2.5f + badgeWait;
    const float progress = time + 1.0f;
    const float targetScore = progress + 1.0f + (c.scoreMet ? 0.5f : 0.0f);
    const float targetTime = targetScore + (c.timeMet ? 0.5f : 0.0f);
    const float package = targetTime + (c.packageMet ? 0.5f : 0.0f);
    const std::vector<std::pair<std::string, float>> expected = {
        {"Filter", 0.0f},
        {"Header", 0.0f},
        {"Comment", 1.5f},
        {"Score", 2.5f},
        {"Time", time},
        {"Progress", progress},
        {"Progress/TargetScore", targetScore},
        {"Progress/TargetTime", targetTime},
        {"Progress/HiddenPackage", package},
        {"Cash", package},
        {c.lastMission ? "EndGameButton" : "ContinueButton", package + 1.0f}};
    for (const auto& [part, at] : expected) {
      ASSERT_TRUE(shownAt.count(part)) << part;
      // Wider than in the shorter reveals, a little over two frames, because the later times are
      // sums of several waits that each end on a whole frame.
      EXPECT_NEAR(shownAt.at(part), at, 0.04f) << part;
    }
    EXPECT_EQ(shownAt.count("NewHighscore") > 0, c.badge);
    if (c.badge) {
      EXPECT_NEAR(shownAt.at("NewHighscore"), 3.5f, 0.04f);
    }
    EXPECT_EQ(shownAt.count(c.lastMission ? "ContinueButton" : "EndGameButton"), 0u);
    EXPECT_EQ(On(Below(panel, "QuitButton")), !c.lastMission);
    EXPECT_FALSE(On(Below(panel, "SubmitButton")));
    Strings sounds = {"Interface/VictoryJingle"};
    sounds.insert(sounds.end(), c.sounds.begin(), c.sounds.end());
    EXPECT_EQ(Sounds(log), sounds);

    // The texts: one of the five comments, the booked score, the clock, the
    // checks in white when met and grey when not, the wallet.
    const std::string comment = TextOf(Below(panel, "Comment"));
    // The comment is drawn at random and the test does not fix the seed, so any of the five texts
    // is accepted.
    bool known = false;
    for (int k = 1; k <= 5; ++k)
      known = known || comment == KLocalization::Get("ResultsComment" + std::to_string(k) + "Text");
    EXPECT_TRUE(known) << comment;
    EXPECT_EQ(TextOf(Below(panel, "Score/ScoreValue")), std::to_string(c.score));
    // The clock shows this run's time even where the best one decides the check: in the last case
    // it shows 240000 while 60000 meets the target.
    EXPECT_EQ(TextOf(Below(panel, "Time/Value")), GenericFunctionsScript::ConvertTimeToStringMSS(c.time));
    EXPECT_EQ(TextOf(Below(panel, "Cash/CashValue")), "$43,210");
    const struct {
      const char* row;
      bool met;
      const char* yes;
      const char* no;
    } checks[] = {{"TargetScore", c.scoreMet, "BeatScoreSuccesText", "BeatScoreFailureText"},
                  {"TargetTime", c.timeMet, "BeatTimeSuccesText", "BeatTimeFailureText"},
                  {"HiddenPackage", c.packageMet, "FindPackageSuccesText", "FindPackageFailureText"}};
    for (const auto& check : checks) {
      SCOPED_TRACE(check.row);
      GameObject* row = Below(panel, std::string("Progress/") + check.row);
      EXPECT_EQ(TextOf(row->Find("Text")), KLocalization::Get(check.met ? check.yes : check.no));
      const Color colour = row->Find("Text")->GetComponent<Text>()->color();
      EXPECT_FLOAT_EQ(colour.r, check.met ? 1.0f : 0.5f);
      EXPECT_FLOAT_EQ(colour.g, check.met ? 1.0f : 0.5f);
      EXPECT_EQ(On(row->Find("Icon")), check.met);
    }
    EXPECT_EQ(On(Below(panel, "Progress/TargetScore/Circle")), !c.scoreMet);

    // The focus on continue, or on the one button left after the last mission.
    ASSERT_NE(s.FocusedObject(), nullptr);
    EXPECT_EQ(s.FocusedObject()->name(), c.lastMission ? "EndGameButton" : "ContinueButton");
    // The highscore kept and saved.
    EXPECT_EQ(GameData::Get().highscore, c.highscoreAfter);
    // The stored save is searched for the name and number together, for example "Highscore 2500",
    // so a value changed only in memory would not pass.
    EXPECT_NE(PersistentStore::GetString("Save").find("Highscore " + std::to_string(c.highscoreAfter)),
              std::string::npos)
        << PersistentStore::GetString("Save");
    EXPECT_TRUE(panel->GetComponent<ResultsPanel>()->done());
  }
}

TEST_F(OutcomePanelsTest, ResultsWithoutAMissionRecordCountEveryCheckAsNotMet) {
  InterfaceScript& s = Started("Level");
  // With no record at all, the panel still has to run to its end, show a score of 0 and treat the
  // three checks as failed.
  MissionManager::Get().missionData.reset();
  GameObject* panel = s.panel(Panel::Results);
  s.ResultsInvoke();
  Seconds(10.0f);
  EXPECT_TRUE(panel->GetComponent<ResultsPanel>()->done());
  EXPECT_EQ(TextOf(Below(panel, "Score/ScoreValue")), "0");
  for (const char* row : {"TargetScore", "TargetTime", "HiddenPackage"}) {
    EXPECT_FALSE(On(Below(panel, std::string("Progress/") + row + "/Icon"))) << row;
  }
}

// The time to beat is the mission's one target for the platform: a phone
// gives twice the data's time, as mission select reads it too.
TEST_F(OutcomePanelsTest, TheTimeCheckTakesTheTargetThePlatformGives) {
  for (const bool phone : {false, true}) {
    SCOPED_TRACE(phone ? "phone" : "desktop");
    TearDown();
    SetUp();
    // A stored 1 counts as already rated, which keeps the rating panel from opening over the
    // results in the phone round.
    PersistentStore::SetInt("#ShowRateUsPanel", 1);
    InterfaceScript& s = Started("Level");
    // Has to be set before FillMissionData(), which works out the target time for the platform:
    // 180000 on the desktop, 360000 on a phone.
    GameData::Get().mobile = phone;
    auto mission = std::make_shared<MissionData>();
    FillMissionData(Data::Get().Shared->Find("Missions")->d().Find("Mission1")->d(), *mission);
    ASSERT_EQ(mission->targetTime, phone ? 360000 : 180000);
    // Above the desktop target and below the phone one, so the same run fails the check on one and
    // meets it on the other.
    mission->time = 200000;  // 3:20, between the two
    mission->totalTime = 200000;
    MissionManager::Get().missionData = mission;
    GameObject* panel = s.panel(Panel::Results);
    s.ResultsInvoke();
    Seconds(10.0f);
    EXPECT_EQ(On(Below(panel, "Progress/TargetTime/Icon")), phone);
    EXPECT_EQ(TextOf(Below(panel, "Progress/TargetTime/Text")),
              KLocalization::Get(phone ? "BeatTimeSuccesText" : "BeatTimeFailureText"));
  }
}

TEST_F(OutcomePanelsTest, ResultsOnPhonesAskForAnInterstitialAndOfferTheRatingWhileNoneWasGiven) {
  for (const int rated : {0, 1}) {
    SCOPED_TRACE(rated ? "rated before" : "never rated");
    TearDown();
    SetUp();
    PersistentStore::SetInt("#ShowRateUsPanel", rated);
    InterfaceScript& s = Started("Level");
    GameData::Get().mobile = true;
    MissionManager::Get().missionData = std::make_shared<MissionData>();
    LogCapture log;
    s.ResultsInvoke();
    Seconds(10.0f);
    EXPECT_TRUE(s.panel(Panel::Results)->GetComponent<ResultsPanel>()->done());
    // Zero is the state with no rating given, so exactly one rating panel opens; with 1 stored
    // none does.
    EXPECT_EQ(world().FindAllByName("RatePanel").size(), rated ? 0u : 1u);
    EXPECT_TRUE(log.Contains("[ResultsPanel] ResultsPanelSequence ended"));
  }
  // Not on the desktop.
  TearDown();
  SetUp();
  InterfaceScript& s = Started("Level");
  MissionManager::Get().missionData = std::make_shared<MissionData>();
  s.ResultsInvoke();
  Seconds(10.0f);
  EXPECT_TRUE(world().FindAllByName("RatePanel").empty());
}

// ---- Game over and the end of the game ------------------------------------

TEST_F(OutcomePanelsTest, GameOverShowsItsHeaderThenACommentThenRetryWithTheFocus) {
  Data::Get().controllerUseDetected = true;
  PersistentStore::SetInt("#ShowRateUsPanel", 1);  // rated before: no offer
  InterfaceScript& s = Started("Level");
  GameObject* panel = s.panel(Panel::GameOver);
  LogCapture log;
  s.GameOver();
  ASSERT_GT(SecondsUntil([&] { return s.IsShown(Panel::GameOver); }), 0.0f);
  // "Filter" is watched although it is not in the expected times, so that the check below can show
  // it never appeared.
  const auto shownAt = Reveal(panel, {"Background", "Header", "Comment", "RetryButton", "QuitButton", "Filter"}, 4.0f);
  const std::pair<const char*, float> expected[] = {
      {"Background", 0.0f}, {"Header", 0.0f}, {"Comment", 1.5f}, {"RetryButton", 2.5f}, {"QuitButton", 2.5f}};
  for (const auto& [part, at] : expected) {
    ASSERT_TRUE(shownAt.count(part)) << part;
    EXPECT_NEAR(shownAt.at(part), at, 0.02f) << part;
  }
  EXPECT_EQ(shownAt.count("Filter"), 0u);
  EXPECT_EQ(Sounds(log), (Strings{"Interface/DeathJingle", "Interface/GameOver", "Interface/UnEquip"}));
  // The panel reports which comment it drew, so the text can be compared exactly even though the
  // draw is random.
  const int k = panel->GetComponent<GameOverPanel>()->commentNumber();
  ASSERT_GE(k, 1);
  ASSERT_LE(k, 5);
  EXPECT_EQ(TextOf(Below(panel, "Comment")), KLocalization::Get("GameOverComment" + std::to_string(k) + "Text"));
  ASSERT_NE(s.FocusedObject(), nullptr);
  EXPECT_EQ(s.FocusedObject()->name(), "RetryButton");
  EXPECT_TRUE(world().FindAllByName("RatePanel").empty());
  EXPECT_TRUE(log.Contains("GameOverPanelSequence ended"));
}

// In every build, while no rating was given, the rating comes over the
// panel and holds the focus until it is put off.
TEST_F(OutcomePanelsTest, GameOverOffersTheRatingUntilOneWasGiven) {
  Data::Get().controllerUseDetected = true;
  InterfaceScript& s = Started("Level");
  AdsScript* ads = AdsScript::EnsureInstance(world());
  ASSERT_NE(ads, nullptr);
  // Started before the game-over panel opens, so the service is running when the panel asks for an
  // interstitial and the request reaches the log.
  ads->StartService();
  LogCapture log;
  s.GameOverInvoke();
  // Past the 2.5 s at which the retry button appears, so the focus has had its chance to land
  // there and is found inside the rating panel instead.
  Seconds(3.0f);
  ASSERT_EQ(world().FindAllByName("RatePanel").size(), 1u);
  ASSERT_NE(s.FocusedObject(), nullptr);
  EXPECT_TRUE(s.FocusedObject()->IsChildOf(*world().Find("RatePanel")));
  EXPECT_TRUE(log.Contains("[AdsScript] showInterstitialAd")) << "an interstitial was asked for";
  TapKey("Escape");
  Frames(2);
  EXPECT_TRUE(world().FindAllByName("RatePanel").empty());
  EXPECT_TRUE(s.IsShown(Panel::GameOver)) << "Escape closed only the rating";
}

TEST_F(OutcomePanelsTest, TheCommentsDrawnCoverAllFiveAndNothingElse) {
  std::set<int> drawn;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    TearDown();
    SetUp();
    // Seeded after SetUp() and before the interface is built, so a seed gives the same draw on
    // every run. Forty fixed seeds make the outcome repeatable, and comparing whole sets also
    // rejects a number outside 1 to 5.
    Random::Seed(seed);
    InterfaceScript& s = Started("Level");
    s.GameOverInvoke();
    // Just past the 1.5 s at which the comment shows, so the number has been drawn by then.
    Seconds(1.6f);
    drawn.insert(s.panel(Panel::GameOver)->GetComponent<GameOverPanel>()->commentNumber());
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(OutcomePanelsTest, TheEndOfTheGameRevealsItselfAndCyclesItsCommentsFromFiveBackToOne) {
  InterfaceScript& s = Started();
  GameObject* panel = s.panel(Panel::EndGame);
  auto* end = panel->GetComponent<EndGamePanel>();
  s.Show(Panel::Menu, false);
  s.Show(Panel::EndGame, true);
  EXPECT_EQ(Fades(), Strings{"FadeInMenu"});
  const auto shownAt = Reveal(panel, {"Background", "Header", "Content", "Comment", "EndGameBackButton"}, 16.0f);
  const std::pair<const char*, float> expected[] = {
      {"Background", 0.0f}, {"Header", 3.0f}, {"Content", 6.0f}, {"Comment", 9.0f}, {"EndGameBackButton", 15.0f}};
  for (const auto& [part, at] : expected) {
    ASSERT_TRUE(shownAt.count(part)) << part;
    EXPECT_NEAR(shownAt.at(part), at, 0.02f) << part;
  }
  EXPECT_EQ(TextOf(Below(panel, "Content")), KLocalization::Get("EndGameContentText"));
  // 16 s in: the first comment, 9 s to 21 s; then one every 12 s.
  GameObject* comment = Below(panel, "Comment");
  // The checks fall at 16 s, 28 s, 40 s and so on, always 7 s into a comment's 12 s, well away
  // from a change. The fifth falls at 64 s, inside 57 to 69 s, and the sixth at 76 s finds the
  // first comment again.
  for (int k : {1, 2, 3, 4, 5, 1, 2}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(end->commentNumber(), k);
    EXPECT_EQ(TextOf(comment), KLocalization::Get("EndGameComment" + std::to_string(k) + "Text"));
    // Each comment fades in anew: at its start it is still see-through.
    EXPECT_TRUE(comment->GetComponent<KTweenAlpha>()->enabled());
    Seconds(12.0f);
  }
  // Hidden, the cycle stops.
  s.Show(Panel::EndGame, false);
  // Read after hiding and compared 30 s later, long enough for two more changes if the cycle were
  // still running.
  const int last = end->commentNumber();
  Seconds(30.0f);
  EXPECT_EQ(end->commentNumber(), last);
}

TEST_F(OutcomePanelsTest, EachEndCommentFadesInFromClear) {
  InterfaceScript& s = Started();
  GameObject* panel = s.panel(Panel::EndGame);
  s.Show(Panel::EndGame, true);
  // The three looks are timed against the 9 s start and the 12 s length: 9.05 s is just into the
  // first comment, 13.05 s is in its middle and 21.05 s is just into the second. The same text
  // component serves both comments.
  Seconds(9.05f);
  const Graphic* text = Below(panel, "Comment")->GetComponent<Text>();
  EXPECT_LT(text->color().a, 0.2f) << "the fade begins clear";
  Seconds(4.0f);
  EXPECT_GT(text->color().a, 0.9f) << "and holds the comment";
  Seconds(8.0f);
  EXPECT_LT(text->color().a, 0.3f) << "the next one starts clear again";
}

// ---- The medal overview ---------------------------------------------------

TEST_F(OutcomePanelsTest, TheOverviewShownTwiceHasTenRowsAndIconsOnlyForObtainedMedals) {
  InterfaceScript& s = Started();
  GameData::Get().Start();
  MedalsManager::Install();
  // Medals 1 and 8 are brought right up to their targets, which counts as obtained, while 6 stays
  // partway at 3 of 500. Only the first two may show an icon, and the progress line of the sixth
  // has a known text.
  MedalsBaseManager::SetProgress(1, MedalsBaseManager::Target(1));
  MedalsBaseManager::SetProgress(6, 3);
  MedalsBaseManager::SetProgress(8, MedalsBaseManager::Target(8));
  GameObject* panel = s.panel(Panel::AchievementsOverview);
  GameObject* list = Below(panel, "AchievementsOverview");
  ASSERT_NE(list, nullptr);
  std::size_t objectsAfterFirst = 0;
  for (int showing = 1; showing <= 2; ++showing) {
    SCOPED_TRACE(showing);
    LogCapture log;
    s.Show(Panel::AchievementsOverview, true);
    Seconds(2.5f);
    EXPECT_EQ(LiveChildren(list), 10u);
    // Counts children still attached even when marked for destruction, so the second showing fails
    // if the first one's rows linger beside the new ones.
    EXPECT_EQ(list->childCount(), 10u) << "the earlier rows are gone";
    for (int n = 1; n <= 10; ++n) {
      SCOPED_TRACE(n);
      GameObject* row = list->Find("Achievement" + std::to_string(n));
      ASSERT_NE(row, nullptr);
      const int r = n - 1;
      const auto* rect = row->GetComponent<RectTransform>();
      // Rows fill the left column downwards, then the right one. Medal 7 has index 6, so it stands
      // at x = 190 and y = 150 - 80 = 70.
      EXPECT_FLOAT_EQ(rect->anchoredPosition.x, r < 5 ? -190.0f : 190.0f);
      EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 150.0f - 80.0f * static_cast<float>(r % 5));
      const std::string key = "Achievement" + std::to_string(n);
      EXPECT_EQ(TextOf(row->Find("Header")), KLocalization::Get(key + "HeaderText"));
      EXPECT_EQ(TextOf(row->Find("Description")), KLocalization::Get(key + "DescriptionText"));
      EXPECT_EQ(TextOf(row->Find("Progress")), KLocalization::Get("AchievementProgressText") + ": " +
                                                   Scripts::Get().medalsManager->GetMedalProgression(n));
      const auto* icon = row->Find("Icon")->GetComponent<UiImage>();
      // The sprite is assigned for all ten medals; whether one has been obtained is told only by
      // the image being enabled.
      EXPECT_EQ(icon->enabled(), n == 1 || n == 8);
      EXPECT_NE(icon->sprite, nullptr);
    }
    EXPECT_EQ(TextOf(list->Find("Achievement6/Progress")), KLocalization::Get("AchievementProgressText") + ": 3/500");
    // One toggle sound for each of the ten rows, followed by one achievement sound for each of the
    // two obtained medals.
    Strings expected(10, "Interface/Toggle");
    expected.insert(expected.end(), {"Interface/Achievement", "Interface/Achievement"});
    EXPECT_EQ(Sounds(log), expected);
    EXPECT_TRUE(log.Contains("AchievementsOverviewPanelSequence done!"));
    s.Show(Panel::AchievementsOverview, false);
    Frames(1);
    // The count after the first showing is the baseline, not the one before it, so objects made
    // once and kept are allowed; the second showing may not add to them.
    if (showing == 1) objectsAfterFirst = world().ObjectCount();
    if (showing == 2) {
      EXPECT_EQ(world().ObjectCount(), objectsAfterFirst) << "nothing left behind";
    }
  }
}

// What a showing builds: the shop its fifteen icons, the overview its ten
// rows, the end panels nothing (the results and game over at most the
// rating panel).
TEST_F(OutcomePanelsTest, EachShowingBuildsAtMostFifteenCopies) {
  InterfaceScript& s = Started();
  GameObject* grid = Below(s.panel(Panel::Shop), "ShopItems");
  std::size_t objectsAfterFirst = 0;
  for (int showing = 1; showing <= 3; ++showing) {
    s.Show(Panel::Shop, true);
    Seconds(0.5f);
    EXPECT_EQ(grid->childCount(), 15u);
    s.Show(Panel::Shop, false);
    Frames(1);
    if (showing == 1) objectsAfterFirst = world().ObjectCount();
    // In the first round this compares the baseline with itself; the second and third rounds are
    // the ones that would reveal a leftover.
    EXPECT_EQ(world().ObjectCount(), objectsAfterFirst);
  }
  // The end panels lay out what their template holds; the rating panel is
  // one copy at the top of the scene.
  const auto subtree = [](const GameObject& top) {
    // Walks the tree with its own stack and counts the top object too, inactive children included,
    // so parts waiting to be revealed do not change the result when they switch on.
    std::size_t count = 0;
    std::vector<const GameObject*> open = {&top};
    while (!open.empty()) {
      const GameObject* o = open.back();
      open.pop_back();
      ++count;
      for (const auto& child : o->children()) open.push_back(child.get());
    }
    return count;
  };
  MissionManager::Get().missionData = std::make_shared<MissionData>();
  for (const Panel panel : {Panel::Results, Panel::GameOver, Panel::EndGame}) {
    const std::size_t before = subtree(*s.panel(panel));
    // Measured again for each panel, because a rating panel opened by an earlier one may still be
    // in the scene. Each panel may then add one root at most.
    const std::size_t roots = world().roots().size();
    s.Show(panel, true);
    Seconds(10.0f);
    EXPECT_EQ(subtree(*s.panel(panel)), before);
    EXPECT_LE(world().roots().size(), roots + 1u);
    s.Show(panel, false);
  }
}

}  // namespace
}  // namespace gorvak::test
