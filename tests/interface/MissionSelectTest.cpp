/*
 * Opens the mission select panel on generated or shipped mission data and checks the page of ten
 * buttons it builds. Mission data, progress and the current mission are written to the shared
 * Data, GameData and MissionManager objects before the panel is activated. The buttons appear over
 * time, so the tests step 70 frames after opening or turning a page before they read the list.
 * Clicks are made by passing a button's name to OnButton, and their effect is read from GameData
 * and the recorded controller calls.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "interface/MissionSelectPanel.h"
#include "missions/MissionData.h"
#include "missions/MissionManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace gorvak::test {
namespace {

// Shared data with `count` missions, each with its own target kind and the
// targets 1000 points and 60 s.
std::string SharedWithMissions(int count) {
  // The kinds repeat every three missions and differ between neighbours: mission 1 gets EnemySuit
  // (1 % 3 = 1), mission 2 Traffic and mission 3 Enemy.
  static const char* kTargets[] = {"Enemy", "EnemySuit", "Traffic"};
  std::string text = "Missions_Begin\n";
  for (int n = 1; n <= count; ++n) {
    text += "Mission" + std::to_string(n) + " [#target:" + kTargets[n % 3] +
            ",#targetAmount:5,#targetScore:1000,#targetTime:60000]\n";
  }
  return text + "Missions_End\nMisc_Begin\nMusicVolume 0.8\nMisc_End\n";
}

// Saved progress for one mission. The time is in milliseconds, like the target it is compared
// with: 50000 beats 60000.
struct Record {
  int mission;
  bool completed;
  int totalScore;
  int totalTime;
  bool hiddenPackage;
};

// The marks expected on one button; the set must be complete, since a mark that is not listed must
// be hidden.
struct Marks {
  int mission;
  std::set<std::string> shown;  // of New, Check, Trophy, Timer, HiddenPackage
};

// The first fields are the state written before the panel opens, from the size of the data to the
// records. The fields from page onwards are what the finished page must show.
struct SelectCase {
  const char* name;
  int missionsInData;
  int unlocked;
  int loopAt;
  int current;
  std::vector<Record> records;
  int page;
  std::vector<int> playable;  // on the page
  std::vector<Marks> marks;   // buttons with marks; every other button shows none
  const char* focus;          // the focused object's name
  bool previousShown;
  bool nextShown;
};

class MissionSelectTest : public MenuFixture, public ::testing::WithParamInterface<SelectCase> {
 protected:
  // All state is written before SetActive, so that the panel builds its page from this case and
  // not from the shipped data SetUp loaded. Ten buttons at 0.1 s take 60 frames, and the run of 70
  // leaves ten to spare.
  void Open(const SelectCase& c) {
    Data::Get().Initialize(ShippedText("Texts/Globals.txt"), SharedWithMissions(c.missionsInData));
    GameData& game = GameData::Get();
    game.unlockedMissions = c.unlocked;
    game.loopMissionsAt = c.loopAt;
    game.mission = c.current;
    for (const Record& r : c.records) {
      // A new object for each record: the list holds shared pointers, so one reused object would
      // make all entries show the last record.
      auto record = std::make_shared<MissionData>();
      record->mission = r.mission;
      record->completed = r.completed;
      record->totalScore = r.totalScore;
      record->totalTime = r.totalTime;
      record->hiddenPackage = r.hiddenPackage;
      MissionManager::Get().missionProgress.push_back(record);
    }
    GameObject* root = world().CreateObject("Interface");
    root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>();
    panelObject_ = Copy("Prefabs/Interface/MissionSelectPanel", root);
    panelObject_->SetActive(true);
    panel_ = panelObject_->GetComponent<MissionSelectPanel>();
    // Ten buttons, 0.1 s apart.
    Run(70);
  }

  std::vector<GameObject*> Buttons() const {
    std::vector<GameObject*> buttons;
    for (const auto& child : panelObject_->Find("MissionList")->children()) {
      // Buttons of an earlier page can still be in the list while they are being destroyed, and
      // must not be counted.
      if (!child->IsDestroying()) buttons.push_back(child.get());
    }
    return buttons;
  }

  // Gives the last part of the path in the latest focus call, such as "12" for a path ending in
  // "/12", or an empty string when nothing was focused.
  std::string LastFocus() const {
    for (auto call = controller_->calls.rbegin(); call != controller_->calls.rend(); ++call) {
      // rfind with position 0 tests only the start of the text, so it works as a prefix check.
      if (call->rfind("SetSelectedGameObject ", 0) == 0) return call->substr(call->rfind('/') + 1);
    }
    return "";
  }

  GameObject* panelObject_ = nullptr;
  MissionSelectPanel* panel_ = nullptr;
};

TEST_P(MissionSelectTest, BuildsThePageOfTheCurrentMission) {
  const SelectCase& c = GetParam();
  Open(c);
  // Reading a page that is still being built would give too few buttons, so the test stops here.
  ASSERT_FALSE(panel_->building());
  EXPECT_EQ(panel_->currentPage, c.page);
  const std::vector<GameObject*> buttons = Buttons();
  // Must stop the test on failure, because the loop below indexes ten entries.
  ASSERT_EQ(buttons.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    GameObject* button = buttons[static_cast<std::size_t>(i)];
    // Page 2 starts at (2 - 1) * 10 + 0 + 1 = 11.
    const int n = (c.page - 1) * 10 + i + 1;
    SCOPED_TRACE("mission " + std::to_string(n));
    EXPECT_EQ(button->name(), std::to_string(n));
    EXPECT_EQ(button->Find("Number")->GetComponent<Text>()->text, std::to_string(n));
    const bool playable = std::count(c.playable.begin(), c.playable.end(), n) > 0;
    // Only an unlocked button can be clicked; a locked one says so.
    EXPECT_EQ(button->GetComponent<Button>() != nullptr, playable);
    const std::string description = button->Find("Description")->GetComponent<Text>()->text;
    // Works in both directions: a locked button must have the locked text, and a playable one must
    // not.
    EXPECT_EQ(description == KLocalization::Get("MissionLockedDescriptionText"), !playable) << description;
    // Two columns of five, 83 apart, at four fifths of the template's size.
    const glm::vec2 place = button->GetComponent<RectTransform>()->anchoredPosition;
    EXPECT_FLOAT_EQ(place.x, i < 5 ? -190.0f : 190.0f);
    // The list fills the left column first. Index 7 is in the right column, third row: x = 190, y
    // = 150 - 83 * 2 = -16.
    EXPECT_FLOAT_EQ(place.y, 150.0f - 83.0f * static_cast<float>(i % 5));
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 0.8f);
    // Stays empty for a button the case does not list, so all five marks must then be hidden.
    std::set<std::string> expected;
    for (const Marks& m : c.marks) {
      if (m.mission == n) expected = m.shown;
    }
    for (const char* mark : {"New", "Check", "Trophy", "Timer", "HiddenPackage"}) {
      EXPECT_EQ(button->Find(mark)->activeSelf(), expected.count(mark) > 0) << mark;
    }
  }
  EXPECT_EQ(LastFocus(), c.focus);
  EXPECT_EQ(Shown(panelObject_, "PreviousPageButton"), c.previousShown);
  EXPECT_EQ(Shown(panelObject_, "NextPageButton"), c.nextShown);
  EXPECT_TRUE(Shown(panelObject_, "MissionSelectBackButton"));
}

// The marks follow from the records. In MarksFromRecords, mission 1 beats both targets (1200
// points, 50 s) and shows Trophy and Timer without Check. Mission 2 is completed but misses both
// (800 points, 70 s), so it shows Check alone. Mission 3 is not completed, yet keeps its hidden
// package. New goes to the last unlocked mission, here 5, but to none when the unlocked count runs
// past the data, as in TenDoneNothingBeyond. The next page button shows on page 1 even with only
// ten missions.
INSTANTIATE_TEST_SUITE_P(
    Pages, MissionSelectTest,
    ::testing::Values(
        // Twelve unlocked, playing the twelfth: page 2, 13 to 20 locked.
        SelectCase{"TwelfthOnPageTwo", 30, 12, 30, 12, {}, 2, {11, 12}, {{12, {"New"}}}, "12", true, true},
        SelectCase{"MarksFromRecords",
                   30,
                   5,
                   30,
                   3,
                   {{1, true, 1200, 50000, true}, {2, true, 800, 70000, false}, {3, false, 0, 0, true}},
                   1,
                   {1, 2, 3, 4, 5},
                   {{1, {"Trophy", "Timer", "HiddenPackage"}}, {2, {"Check"}}, {3, {"HiddenPackage"}}, {5, {"New"}}},
                   "3",
                   false,
                   true},
        // A time equal to the target beats it.
        SelectCase{"TimeEqualToTheTarget",
                   30,
                   2,
                   30,
                   1,
                   {{1, true, 1000, 60000, false}},
                   1,
                   {1, 2},
                   {{1, {"Trophy", "Timer"}}, {2, {"New"}}},
                   "1",
                   false,
                   true},
        // All ten shipped missions done: the one after the last is locked
        // although the count of unlocked missions reaches it.
        SelectCase{"TenDoneNothingBeyond", 10, 11, 10, 1, {}, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, "1", false, true},
        // Missions the data leaves out are locked, wherever the count stands.
        SelectCase{"MissingEntriesLocked", 7, 10, 10, 7, {}, 1, {1, 2, 3, 4, 5, 6, 7}, {}, "7", false, true},
        SelectCase{"LastPage",
                   30,
                   30,
                   30,
                   25,
                   {},
                   3,
                   {21, 22, 23, 24, 25, 26, 27, 28, 29, 30},
                   {{30, {"New"}}},
                   "25",
                   true,
                   false},
        // The current mission locked (an old save): the way back takes the focus.
        SelectCase{"LockedCurrentFocusesBack",
                   30,
                   3,
                   30,
                   8,
                   {},
                   1,
                   {1, 2, 3},
                   {{3, {"New"}}},
                   "MissionSelectBackButton",
                   false,
                   true}),
    [](const ::testing::TestParamInfo<SelectCase>& info) { return std::string(info.param.name); });

// Covers both ends of the page range and the names OnButton has to ignore. Eleven missions are
// unlocked but the data has ten, so mission 11 is within the count and still locked.
TEST_F(MenuFixture, MissionSelectPagesStopAtTheEndsAndALockedMissionNeverStarts) {
  Data::Get().Initialize(ShippedText("Texts/Globals.txt"), SharedWithMissions(10));
  GameData::Get().unlockedMissions = 11;
  GameData::Get().loopMissionsAt = 10;
  GameData::Get().mission = 1;
  GameObject* root = world().CreateObject("Interface");
  root->AddComponent<Canvas>();
  root->AddComponent<RectTransform>();
  GameObject* object = Copy("Prefabs/Interface/MissionSelectPanel", root);
  object->SetActive(true);
  MissionSelectPanel* panel = object->GetComponent<MissionSelectPanel>();
  Run(70);
  // Four presses where two are enough: the page goes 2, 3, 3, 3. Each run lets the page finish
  // building before the next press.
  for (int i = 0; i < 4; ++i) {
    panel->OnButton("NextPageButton");
    Run(70);
  }
  EXPECT_EQ(panel->currentPage, 3);
  EXPECT_FALSE(Shown(object, "NextPageButton"));
  // Page 3 of ten missions: every button is locked and none has a target.
  for (const auto& button : object->Find("MissionList")->children()) {
    if (button->IsDestroying()) continue;
    EXPECT_EQ(button->GetComponent<Button>(), nullptr) << button->name();
    const UiImage* target = button->Find("Target")->GetComponent<UiImage>();
    // A button without mission data still needs an icon, so an empty sprite is a failure.
    ASSERT_NE(target->sprite, nullptr) << button->name();
  }
  // Cleared so that the EndMenu counts below cover only the clicks made from here on.
  controller_->calls.clear();
  // None of these three may start a mission: a locked number, the name of another button, and text
  // that is no number.
  panel->OnButton("11");
  panel->OnButton("PauseResumeButton");
  panel->OnButton("not a number");
  EXPECT_EQ(std::count(controller_->calls.begin(), controller_->calls.end(), "EndMenu"), 0);
  // The current mission must stay as it was, besides the menu staying open.
  EXPECT_EQ(GameData::Get().mission, 1);
  // One press more than needed from page 3: 2, 1, 1. No frames run in between, so turning back
  // must not depend on the page being fully built.
  panel->OnButton("PreviousPageButton");
  panel->OnButton("PreviousPageButton");
  panel->OnButton("PreviousPageButton");
  EXPECT_EQ(panel->currentPage, 1);
  // The accepted click, for contrast: it sets the current mission and ends the menu exactly once.
  panel->OnButton("4");
  EXPECT_EQ(GameData::Get().mission, 4);
  EXPECT_EQ(std::count(controller_->calls.begin(), controller_->calls.end(), "EndMenu"), 1);
}

// A mission whose entry leaves out its target shows the default icon, not
// the icon of the button built before it.
TEST_F(MenuFixture, MissionSelectFillsAFreshRecordForEachButton) {
  // Mission 1 names a target, mission 2 leaves it out, and mission 3 is not in the data at all.
  // Button 2 is built right after button 1, so a record carried over between them would give it
  // the EnemySuit icon.
  Data::Get().Initialize(ShippedText("Texts/Globals.txt"),
                         "Missions_Begin\nMission1 [#target:EnemySuit,#targetAmount:5]\nMission2 [#targetAmount:3]\n"
                         "Missions_End\n");
  GameData::Get().unlockedMissions = 2;
  GameData::Get().loopMissionsAt = 2;
  GameObject* root = world().CreateObject("Interface");
  root->AddComponent<Canvas>();
  root->AddComponent<RectTransform>();
  GameObject* object = Copy("Prefabs/Interface/MissionSelectPanel", root);
  object->SetActive(true);
  Run(70);
  // Looks the icon up by the button's name, which is its mission number.
  const auto sprite = [&](const char* n) {
    return object->Find(std::string("MissionList/") + n + "/Target")->GetComponent<UiImage>()->sprite;
  };
  ASSERT_NE(sprite("1"), nullptr);
  // Without this check, two missing icons would pass the comparison of buttons 2 and 3.
  ASSERT_NE(sprite("2"), nullptr);
  EXPECT_NE(sprite("1"), sprite("2"));
  EXPECT_EQ(sprite("2"), sprite("3"));  // both the default icon
}

}  // namespace
}  // namespace gorvak::test

namespace gorvak::test {
namespace {

// Without its list the panel cannot work: one error naming it, and the
// panel is removed rather than half built.
TEST_F(MenuFixture, MissionSelectWithoutItsListIsRemoved) {
  GameObject* root = world().CreateObject("Interface");
  root->AddComponent<Canvas>();
  root->AddComponent<RectTransform>();
  GameObject* object = Copy("Prefabs/Interface/MissionSelectPanel", root);
  // Removed at once and before activation, so the panel never sees the list.
  world().DestroyImmediate(object->Find("MissionList"));
  // Starts before the panel is activated, so an error reported during activation is caught.
  LogCapture log;
  object->SetActive(true);
  Run(70);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "[MissionSelectPanel] MissionSelectPanel: missionList \"MissionList\" finds nothing"));
  // The component is gone, while the object that held it can still be asked.
  EXPECT_EQ(object->GetComponent<MissionSelectPanel>(), nullptr);
  // The panel has to give up before it starts building, not partway through.
  EXPECT_FALSE(log.Contains("MissionSelectPanelSequence started"));
}

// The shipped data: ten missions and the loop after the tenth. With all ten
// unlocked the first page is all open, each with its own target icon, and
// the pages after it are all locked.
TEST_F(MenuFixture, TheTenShippedMissionsFillTheFirstPageAndLockTheRest) {
  // One more than the ten shipped missions, as after finishing them all. The data itself is what
  // SetUp loaded.
  GameData::Get().unlockedMissions = 11;
  GameData::Get().loopMissionsAt = 10;
  GameData::Get().mission = 1;
  GameObject* root = world().CreateObject("Interface");
  root->AddComponent<Canvas>();
  root->AddComponent<RectTransform>();
  GameObject* object = Copy("Prefabs/Interface/MissionSelectPanel", root);
  object->SetActive(true);
  MissionSelectPanel* panel = object->GetComponent<MissionSelectPanel>();
  Run(70);
  // Collects the buttons anew on each call, because turning a page replaces them and older
  // pointers would no longer be valid.
  const auto buttons = [&] {
    std::vector<GameObject*> found;
    for (const auto& child : object->Find("MissionList")->children()) {
      if (!child->IsDestroying()) found.push_back(child.get());
    }
    return found;
  };
  // A set of sprite pointers counts different icons: missions that share one add a single entry.
  std::set<const Sprite*> icons;
  for (GameObject* button : buttons()) {
    EXPECT_NE(button->GetComponent<Button>(), nullptr) << button->name();
    const UiImage* target = button->Find("Target")->GetComponent<UiImage>();
    ASSERT_NE(target->sprite, nullptr) << button->name();
    icons.insert(target->sprite.get());
  }
  EXPECT_GT(icons.size(), 3u) << "the missions' own targets, not one icon for all";
  // The panel opened on page 1, so the two presses lead to pages 2 and 3, missions 11 to 30. None
  // of these is in the data, so none may be clickable.
  for (int page = 2; page <= 3; ++page) {
    panel->OnButton("NextPageButton");
    Run(70);
    for (GameObject* button : buttons()) EXPECT_EQ(button->GetComponent<Button>(), nullptr) << button->name();
  }
}

}  // namespace
}  // namespace gorvak::test
