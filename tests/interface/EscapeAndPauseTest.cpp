// Escape does one thing a frame, whatever is open and whichever of the
// interface and the level steps first; pausing and the cinematic shots keep
// the game's time and input in order.

#include <functional>

#include "InterfaceFixture.h"
#include "missions/MedalsManager.h"
#include "platform/input/InputConfig.h"

namespace gorvak::test {
namespace {

using Strings = std::vector<std::string>;
using Panel = InterfaceScript::Panel;

class EscapeAndPauseTest : public InterfaceFixture {
 protected:
  // Puts the game into a running mission directly. Cinematic triggers need missionInProgress, and
  // pausingAllowed lets the player pause.
  void StartMission() {
    Data::Get().pausingAllowed = true;
    MissionManager::Get().missionInProgress = true;
  }
};

// One starting situation and the state after a single Escape. open brings the interface into that
// situation and may be empty. shown is compared as a whole list, so a panel too many fails as well
// as one too few.
struct EscapeCase {
  const char* name;
  bool inGame;
  std::function<void(InterfaceScript&)> open;
  Strings shown;  // after the one Escape
  bool paused;
  Strings trace;  // of the level, the panels and quitting, after the start
};

TEST_F(EscapeAndPauseTest, OneEscapeIsOneActionWhateverSteppedFirst) {
  // levelScript is looked up when the step runs, not here, because each run builds a new level.
  const auto level = [](const char* op) {
    return [op](InterfaceScript&) { Scripts::Get().levelScript->CallOperation(op); };
  };
  // Chains two steps and keeps copies of both, since they run after the expression that made them
  // has ended. Nesting it gives three steps in a row.
  const auto then = [](std::function<void(InterfaceScript&)> a, std::function<void(InterfaceScript&)> b) {
    return [a, b](InterfaceScript& s) {
      a(s);
      b(s);
    };
  };
  const auto press = [](const char* name) { return [name](InterfaceScript& s) { s.OnButton(name); }; };
  const auto wait = [this](float seconds) { return [this, seconds](InterfaceScript&) { Seconds(seconds); }; };
  // In the row that resumes, open pauses and the Escape resumes, hence both entries in its trace.
  // The rows for the confirmation, settings and help keep a single PauseGame entry: an added
  // UnPauseGame would mean that the level had taken the same Escape too. PlayButton opens mission
  // select here because three missions are unlocked; with one unlocked it goes to the level, as
  // the music fade test shows.
  const EscapeCase cases[] = {
      {"the main menu quits", false, nullptr, {"MenuPanel"}, false, {"quit"}},
      {"credits go back to the menu",
       false,
       then(press("CreditsButton"), wait(1.6f)),
       {"MenuPanel", "OptionsPanel"},
       false,
       {}},
      {"mission select goes back too",
       false,
       then([](InterfaceScript&) { GameData::Get().unlockedMissions = 3; }, then(press("PlayButton"), wait(1.6f))),
       {"MenuPanel", "OptionsPanel"},
       false,
       {}},
      {"the shop goes back and never quits",
       false,
       then(press("ShopButton"), wait(1.6f)),
       {"MenuPanel", "OptionsPanel"},
       false,
       {}},
      {"in the game Escape pauses", true, nullptr, {"PausePanel", "OptionsPanel"}, true, {"level PauseGame"}},
      {"and resumes", true, level("PauseGame"), {"GamePanel"}, false, {"level PauseGame", "level UnPauseGame"}},
      {"the confirmation says no and stays paused",
       true,
       then(level("PauseGame"), press("PauseQuitButton")),
       {"PausePanel", "OptionsPanel"},
       true,
       {"level PauseGame"}},
      {"settings in pause go back to pause",
       true,
       then(level("PauseGame"), then(press("SettingsButton"), [this](InterfaceScript&) { Frames(2); })),
       {"PausePanel", "OptionsPanel"},
       true,
       {"level PauseGame"}},
      {"help in pause go back to pause",
       true,
       then(level("PauseGame"), then(press("HelpButton"), [this](InterfaceScript&) { Frames(2); })),
       {"PausePanel", "OptionsPanel"},
       true,
       {"level PauseGame"}},
  };
  // The nine rows run in both step orders, eighteen runs in all. One order alone could hide a key
  // handled twice: if the interface closes the confirmation first, a level stepping after it sees
  // a plain pause and might resume.
  for (const bool levelFirst : {true, false}) {
    for (const EscapeCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (levelFirst ? ", the level first" : ", the interface first"));
      TearDown();
      SetUp();
      if (c.inGame) {
        Data::Get().scene = "Level";
        GameData::Get().skipGetReady = true;
      }
      InterfaceScript& s = *Build(levelFirst);
      Frames(3);
      if (c.inGame) StartMission();
      if (c.open) c.open(s);
      Frames(1);
      // The level's start is recorded as well, but it is no part of what a row describes, so it is
      // taken out before the comparison.
      trace_.erase(std::remove(trace_.begin(), trace_.end(), "level StartLevel"), trace_.end());
      TapKey("Escape");
      // Gives a second, wrong reaction to the same key a frame in which to show itself.
      Frames(1);
      EXPECT_EQ(Shown(), c.shown);
      EXPECT_EQ(Data::Get().pause, c.paused);
      EXPECT_EQ(trace_, c.trace);
    }
  }
}

TEST_F(EscapeAndPauseTest, PauseAndResumeAreIdempotentAndResumeClosesThePauseSubPanels) {
  Data::Get().scene = "Level";
  InterfaceScript& s = *Build();
  Frames(3);
  StartMission();
  Behaviour& level = *Scripts::Get().levelScript;
  level.CallOperation("PauseGame");
  // The repeated call must leave no second entry in the trace.
  level.CallOperation("PauseGame");
  EXPECT_EQ(trace_, (Strings{"level StartLevel", "level PauseGame"}));
  s.OnButton("PauseQuitButton");
  EXPECT_TRUE(s.PauseSubPanelOpen());
  // P does nothing under the confirmation.
  TapKey("P");
  EXPECT_TRUE(Data::Get().pause);
  EXPECT_TRUE(s.IsShown(Panel::Confirmation));
  // This resume does not come from the confirmation's own buttons, so it has to close both the
  // confirmation and the pause panel and bring the HUD back.
  level.CallOperation("UnPauseGame");
  EXPECT_FALSE(s.IsShown(Panel::Confirmation));
  EXPECT_FALSE(s.IsShown(Panel::Pause));
  EXPECT_TRUE(s.IsShown(Panel::Game));
  // The resume button on a game that runs changes nothing.
  s.OnButton("PauseResumeButton");
  EXPECT_EQ(trace_, (Strings{"level StartLevel", "level PauseGame", "level UnPauseGame"}));
  // Pause hides the strip's own settings and help; resume brings them back.
  level.CallOperation("PauseGame");
  EXPECT_FALSE(s.settingButton->activeSelf());
  EXPECT_FALSE(s.helpButton->activeSelf());
  level.CallOperation("UnPauseGame");
  EXPECT_TRUE(s.settingButton->activeSelf());
  EXPECT_TRUE(s.helpButton->activeSelf());
}

TEST_F(EscapeAndPauseTest, SettingsOpenFromPauseOnTheNextFrameAlthoughTimeStands) {
  Data::Get().scene = "Level";
  InterfaceScript& s = *Build();
  Frames(3);
  StartMission();
  Scripts::Get().levelScript->CallOperation("PauseGame");
  // Makes sure that scaled time really stands still. An opening delay counted in it would never
  // end, so the settings must not depend on it.
  ASSERT_FLOAT_EQ(Time::timeScale(), 0.0f);
  s.OnButton("SettingsButton");
  EXPECT_TRUE(s.PauseSubPanelOpen()) << "already while it opens";
  Frames(1);
  EXPECT_TRUE(s.IsShown(Panel::Settings));
  EXPECT_FALSE(s.IsShown(Panel::Pause));
}

TEST_F(EscapeAndPauseTest, ACinematicShotLastsThreeRealSecondsRefusesPauseAndRestoresTime) {
  Data::Get().scene = "Level";
  GameData::Get().skipGetReady = true;
  InterfaceScript& s = *Build();
  Frames(3);
  MissionManager::Get().missionInProgress = true;
  Data::Get().pausingAllowed = true;
  s.Trigger("Zelka");
  EXPECT_TRUE(s.cinematicInProgress);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
  // A tenth of 0.02, in step with the time scale: 0.002 / 0.1 keeps one physics step per 0.02 s of
  // real time.
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.002f);
  EXPECT_FALSE(Data::Get().pausingAllowed);
  EXPECT_EQ(CameraSetting(), "Cinematic");
  EXPECT_EQ(CameraTarget(), "ZelkaCamera_Dummy");
  TapKey("P");
  EXPECT_FALSE(Data::Get().pause) << "no pausing during the shot";
  // A second trigger is ignored: the saved camera stays the one from before.
  s.Trigger("BigBoss");
  // 2.8 s of real time are just 0.28 s of game time, so a shot timed in game time would still be
  // running after the next 0.3 s as well.
  Seconds(2.8f);
  EXPECT_TRUE(s.cinematicInProgress) << "3 s of real time at a tenth of the speed";
  Seconds(0.3f);
  EXPECT_FALSE(s.cinematicInProgress);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_TRUE(Data::Get().pausingAllowed);
  EXPECT_EQ(CameraSetting(), "Default");
  EXPECT_FALSE(s.IsShown(Panel::Game));
  // Steps over the delay of one second. The check just before shows that the HUD does not come
  // back together with the camera.
  Seconds(1.1f);
  EXPECT_TRUE(s.IsShown(Panel::Game)) << "the HUD a second later";
}

TEST_F(EscapeAndPauseTest, AMissionWonDuringAShotStaysOverWhenTheShotEnds) {
  Data::Get().scene = "Level";
  GameData::Get().skipGetReady = true;
  InterfaceScript& s = *Build();
  Frames(3);
  MissionManager::Get().missionInProgress = true;
  s.Trigger("Zelka");
  // Ends the mission by hand while the shot still holds the state it saved. The end of the shot
  // has to respect these newer values and not take the game back to where it stood at the trigger.
  MissionManager::Get().missionInProgress = false;  // the last target fell
  Data::Get().pausingAllowed = false;
  s.Results();
  Seconds(3.2f);
  EXPECT_FALSE(s.cinematicInProgress);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(Data::Get().pausingAllowed) << "no pausing on the results";
  // The HUD would be due one second after the shot, so by now it would be up if the shot had still
  // asked for it.
  Seconds(1.5f);
  EXPECT_FALSE(s.IsShown(Panel::Game)) << "no HUD over the results";
  EXPECT_TRUE(s.IsShown(Panel::Results));
}

TEST_F(EscapeAndPauseTest, TriggersWaitForARunningMission) {
  Data::Get().scene = "Level";
  InterfaceScript& s = *Build();
  Frames(3);
  LogCapture log;
  // missionInProgress is left unset in this test, which is what makes the trigger do nothing.
  s.Trigger("Zelka");
  EXPECT_FALSE(s.cinematicInProgress) << "the introduction is still on";
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(EscapeAndPauseTest, LeavingTheGameRestoresNormalTime) {
  for (const char* button : {"RetryButton", "QuitButton", "ConfirmationYesButton"}) {
    SCOPED_TRACE(button);
    TearDown();
    SetUp();
    Data::Get().scene = "Level";
    InterfaceScript& s = *Build();
    Frames(3);
    // Slow time is set by hand, and the checks follow the press without a frame in between, so the
    // button itself must restore both values.
    Time::SetTimeScale(0.1f);
    Time::SetFixedDeltaTime(0.002f);
    s.OnButton(button);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  }
}

TEST_F(EscapeAndPauseTest, TheMusicFadeStopsWhenTheGameStarts) {
  InterfaceScript& s = *Build();
  Frames(3);
  // With a single mission unlocked, PlayButton starts the level after the music fade, without
  // mission select.
  GameData::Get().unlockedMissions = 1;
  s.OnButton("PlayButton");
  Seconds(0.5f);
  EXPECT_EQ(s.RunningSequenceCount(), 1u) << "the music fades";
  // This makes 1.1 s since the press: the scene has changed by then, and no sequence may be left
  // running.
  Seconds(0.6f);
  EXPECT_EQ(Data::Get().scene, "Level");
  EXPECT_EQ(s.RunningSequenceCount(), 0u) << "and stops with the game's start";
}

}  // namespace
}  // namespace gorvak::test

namespace gorvak::test {
namespace {

// Retry from the pause panel while the hero was in bullet time: the attempt
// (its hidden package found) is stored before the reload, the game is back
// at normal speed at once, and the reload comes 0.9 s later.
TEST_F(EscapeAndPauseTest, RetryFromPauseInBulletTimeStoresTheAttemptAndReloadsAtNormalSpeed) {
  Data::Get().scene = "Level";
  GameData::Get().skipGetReady = true;
  InterfaceScript& s = *Build();
  Frames(3);
  MissionManager& missions = MissionManager::Get();
  missions.missionData = std::make_shared<MissionData>();
  missions.missionData->mission = 1;
  missions.missionData->hiddenPackage = true;
  missions.missionInProgress = true;
  missions.missionState = MissionState::InProgress;
  // Set before the pause, so simply putting back the values from before it would leave the game at
  // 0.1.
  Time::SetTimeScale(0.1f);
  Time::SetFixedDeltaTime(0.002f);
  Scripts::Get().levelScript->CallOperation("PauseGame");
  s.OnButton("RetryButton");
  // Checked with no frame in between: the press itself ends the attempt and stores it.
  EXPECT_EQ(missions.missionState, MissionState::Aborted);
  const MissionDataPtr stored = missions.GetMissionByID(1);
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->hiddenPackage) << "the package found in the attempt is kept";
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_EQ(Data::Get().scene, "Level");
  // 0.8 s is short of the delay and the further 0.2 s passes it, which places the reload between
  // 0.8 and 1.0 s.
  Seconds(0.8f);
  EXPECT_EQ(std::count(trace_.begin(), trace_.end(), "level RetryGame"), 0);
  Seconds(0.2f);
  EXPECT_EQ(std::count(trace_.begin(), trace_.end(), "level RetryGame"), 1);
  // The manager is shared, so the stored mission is removed for the tests that follow.
  missions.missionProgress.clear();
}

// Two retries from pause in bullet time: the package found in the first
// attempt stays found through both stored attempts (the second one, played
// without it, does not take it back), each retry reloads at normal speed,
// and medal 8, booked once when the package was picked up, is not advanced
// again by the retries.
TEST_F(EscapeAndPauseTest, TwoRetriesFromPauseKeepThePackageAndAdvanceItsMedalOnce) {
  Data::Get().scene = "Level";
  GameData::Get().skipGetReady = true;
  InterfaceScript& s = *Build();
  Frames(3);
  GameData::Get().Start();
  // UpdateMedal below goes through Scripts::Get().medalsManager, so a manager has to be installed
  // first.
  MedalsManager::Install();
  // Progress is compared with its value at this point, so a count that is already there does not
  // disturb the result.
  const std::int32_t postmanBefore = MedalsBaseManager::Progress(Medal::POSTMAN);
  const std::int32_t manDownBefore = MedalsBaseManager::Progress(Medal::MANDOWN);
  MissionManager& missions = MissionManager::Get();
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    // A new record for each attempt, with hiddenPackage left at its default in the second. Storing
    // the second must therefore combine it with the first and not overwrite it.
    missions.missionData = std::make_shared<MissionData>();
    missions.missionData->mission = 1;
    missions.missionInProgress = true;
    missions.missionState = MissionState::InProgress;
    if (attempt == 1) {
      // What picking the package up books.
      missions.missionData->hiddenPackage = true;
      Scripts::Get().medalsManager->UpdateMedal(Medal::POSTMAN, 1);
    }
    Time::SetTimeScale(0.1f);
    Time::SetFixedDeltaTime(0.002f);
    Scripts::Get().levelScript->CallOperation("PauseGame");
    s.OnButton("RetryButton");
    EXPECT_EQ(missions.missionState, MissionState::Aborted);
    const MissionDataPtr stored = missions.GetMissionByID(1);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->hiddenPackage);
    EXPECT_FALSE(stored->completed);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    Seconds(1.0f);
    // trace_ keeps growing over both attempts, so the count equals the attempt number: 1, then 2.
    EXPECT_EQ(std::count(trace_.begin(), trace_.end(), "level RetryGame"), attempt);
    // The reload runs the level afresh, unpaused.
    Scripts::Get().levelScript->CallOperation("UnPauseGame");
  }
  EXPECT_EQ(missions.missionProgress.size(), 1u) << "one record for the mission";
  // One step for the one pick-up; the second attempt and both retries add nothing.
  EXPECT_EQ(MedalsBaseManager::Progress(Medal::POSTMAN), postmanBefore + 1);
  EXPECT_EQ(MedalsBaseManager::Progress(Medal::MANDOWN), manDownBefore) << "a retry is no death";
  missions.missionProgress.clear();
}

}  // namespace
}  // namespace gorvak::test
