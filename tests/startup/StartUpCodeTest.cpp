/*
 * Runs start-up from its texts and stored save through to the loading scene, and judges it by the
 * log, the active scene, the managers and the engine's exit code. The first stage reads the texts;
 * the second waits until the build scenes can be loaded, then brings up the services and opens
 * "Loading". Tests therefore put files, saves and build lists in place before calling StartUp, and
 * open a LogCapture ahead of the steps whose lines they check. A fault in the texts ends the run
 * before there is an audio manager, while a fault in the second stage comes after it was made.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StartUpFixture.h"
#include "data/DicEntry.h"
#include "data/UserData.h"
#include "missions/MedalsManager.h"
#include "missions/MissionManager.h"
#include "platform/resources/ContentFiles.h"
#include "startup/GameState.h"

namespace gorvak::test {
namespace {

using StartUpCodeTest = StartUpFixture;

// Where each fragment first appears among the log lines; -1 when it does not.
std::vector<int> Positions(const LogCapture& aLog, const std::vector<std::string>& aFragments) {
  // Each fragment is searched for from the first line on, regardless of where the others were
  // found. The result has one entry per fragment in the same order, so callers compare
  // neighbouring entries to check the sequence.
  std::vector<int> positions;
  for (const std::string& fragment : aFragments) {
    int found = -1;
    const auto& lines = aLog.Lines();
    for (std::size_t i = 0; i < lines.size() && found < 0; ++i) {
      if (lines[i].text.find(fragment) != std::string::npos) found = static_cast<int>(i);
    }
    positions.push_back(found);
  }
  return positions;
}

// A globals text with the line of one key taken out.
std::string WithoutKey(std::string globals, const std::string& key) {
  // The newline before and the space after make this match a whole key at the start of a line, so
  // "Cash" does not hit a longer key containing it. A key on the very first line has no newline
  // before it and is reported as not found.
  const std::size_t at = globals.find("\n" + key + " ");
  if (at == std::string::npos) {
    ADD_FAILURE() << key << " is not in the globals";
    return globals;
  }
  // The newline before the key stays and the one ending its line goes. In "A 1\nB 2\nC 3\n" with
  // key B, at is 3 and the next newline is at 7, so 4 characters are erased from position 4,
  // leaving "A 1\nC 3\n". On a last line without a newline, the count is cut off at the end of the
  // text.
  globals.erase(at + 1, globals.find('\n', at + 1) - at);
  return globals;
}

// This counts lines, so a fragment that occurs twice in one line counts once.
int CountLines(const LogCapture& aLog, const std::string& aFragment) {
  const auto& lines = aLog.Lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogCapture::Line& line) {
    return line.text.find(aFragment) != std::string::npos;
  }));
}

TEST_F(StartUpCodeTest, AFirstRunBringsUpTheServicesInOrderAndGoesOnToLoading) {
  LogCapture log;
  StartUp();
  const std::vector<int> order = Positions(
      log, {"[StartUpCode] Awake() called.", "[StartUpCode] Initialize() called.", "[UserData] Loading: failed.",
            "[Scripts] Initialize()", "[Options] SetVisuals quality: Simple", "[Languages] Init called.",
            "[Languages] Language set to: English (US)", "[SceneManager] Loading scene Loading"});
  for (std::size_t i = 0; i < order.size(); ++i) {
    // A missing line has position -1, which would pass as earlier than its successor, so presence
    // is checked before order.
    ASSERT_GE(order[i], 0) << "line " << i << " missing";
    if (i > 0) {
      EXPECT_LT(order[i - 1], order[i]) << "line " << i << " out of order";
    }
  }
  EXPECT_NE(Scripts::Get().audioManager, nullptr);
  EXPECT_NE(Scripts::Get().inputManager, nullptr);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
  EXPECT_EQ(CountNamed("Loader"), 1u);
  // The start-up object came along into the loading scene.
  EXPECT_EQ(CountNamed("StartUp"), 1u);
  EXPECT_EQ(Application::targetFrameRate(), Data::Get().targetFrameRate);
  // A first run stores the initial state.
  EXPECT_TRUE(PersistentStore::HasKey("Save"));
  // Comparing addresses checks that GameData refers to the very dictionary inside the globals and
  // not to a copy, so a change through one is seen through the other.
  EXPECT_EQ(GameData::Get().medalProgression.get(), &Data::Get().GetGlobals()["MedalProgression"].d());
  // The game's medal set, reached by the mission manager's medal advances.
  EXPECT_NE(dynamic_cast<MedalsManager*>(Scripts::Get().medalsManager.get()), nullptr);
  EXPECT_TRUE(MissionManager::Get().advanceMedal);
}

TEST_F(StartUpCodeTest, OpeningStartUpAgainKeepsOneObjectAndParsesNothingAgain) {
  StartUp();
  // The globals and the audio manager are compared by pointer below, so building equal ones afresh
  // would still fail.
  const auto globals = Data::Get().Globals;
  const AudioManager* audio = Scripts::Get().audioManager.get();
  // Opened after the first start-up, so that the expected count of 0 concerns just the second
  // opening of the scene.
  LogCapture log;
  SceneManager::LoadScene(BuildScenes::kStartUp);
  Run(3);
  EXPECT_EQ(CountNamed("StartUp"), 1u);
  EXPECT_EQ(Data::Get().Globals, globals);
  EXPECT_EQ(Scripts::Get().audioManager.get(), audio);
  EXPECT_EQ(CountLines(log, "[StartUpCode] Initialize() called."), 0);
}

TEST_F(StartUpCodeTest, TheSecondStageWaitsUntilTheBuildScenesCanBeLoaded) {
  // The third name stands where the build expects its game scene, which keeps the second stage
  // waiting. The log names that position, 2 counted from 0, together with the name found there.
  SceneManager::SetBuildList({"StartUp", "Loading", "GameStillStreaming"});
  LogCapture log;
  StartUp(5);
  EXPECT_EQ(Scripts::Get().audioManager, nullptr);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "StartUp");
  // Start-up goes on checking over several frames but reports the wait once.
  EXPECT_EQ(CountLines(log, "[StartUpCode] Waiting for the build scenes to become loadable: 2 (GameStillStreaming)"), 1);
  // Correcting the list is enough: the waiting start-up object carries on in the next frames
  // without another call to StartUp.
  SceneManager::SetBuildList(BuildScenes::List());
  Run(3);
  EXPECT_NE(Scripts::Get().audioManager, nullptr);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
}

TEST_F(StartUpCodeTest, TheSecondStageRunsOnceEvenWhenItFails) {
  // Without "MedalProgression" GameData.Start stops at its second step.
  WriteAsset("Texts/Globals.txt", WithoutKey(ShippedGlobals(), "MedalProgression"));
  LogCapture log;
  StartUp(6);
  // Six frames leave room for a second attempt, which would raise this count to 2.
  EXPECT_EQ(CountLines(log, "[StartUpCode] Initialize() called."), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "MedalProgression"));
  // The services made before the failing step stay in place, so a present audio manager does not
  // mean that start-up succeeded.
  EXPECT_NE(Scripts::Get().audioManager, nullptr);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "StartUp");
}

TEST_F(StartUpCodeTest, WithoutLoadUserDataNothingStoredIsReadAndTheRestStillRuns) {
  WriteAsset("Texts/Globals.txt", GlobalsWith("LoadUserData", "false"));
  PersistentStore::SetString("Save", "VersionNumber 1.0.0\r\nCash 999\r\n");
  StartUp();
  EXPECT_EQ(GameData::Get().cash, 0);
  EXPECT_EQ(GameData::Get().missionProgress, "Dynamic");
  // The stored text is unchanged to the byte, so start-up neither read the save nor wrote the
  // initial state over it.
  EXPECT_EQ(PersistentStore::GetString("Save"), "VersionNumber 1.0.0\r\nCash 999\r\n");
  EXPECT_NE(Scripts::Get().audioManager, nullptr);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
}

TEST_F(StartUpCodeTest, StoredProgressIsDecodedAndAMemberForAnUnknownMissionIsSkipped) {
  // A save written by this version of the game: its own text, with the
  // progress of missions 3 and 99 (there is no mission 99).
  Data::Get().Initialize(ShippedGlobals(), ReadTestFile(assets_ / "SharedData.txt"));
  GameData::Get().cash = 1234;
  // The stored progress separates its members with full stops where JSON has commas.
  GameData::Get().missionProgress =
      "{\"Mission3\":{\"completed\":true.\"totalTime\":61250.\"totalScore\":4200.\"hiddenPackage\":false}."
      "\"Mission99\":{\"completed\":true.\"totalTime\":1.\"totalScore\":1.\"hiddenPackage\":true}}";
  UserData::Save();
  // Save has put the values into the store, and the reset then clears them from memory, so what
  // StartUp shows afterwards can only come from the store. Resetting before saving would lose
  // them.
  gameState_.Reset();
  LogCapture log;
  StartUp();
  EXPECT_EQ(GameData::Get().cash, 1234);
  ASSERT_EQ(MissionManager::Get().missionProgress.size(), 1u);
  const MissionData& third = *MissionManager::Get().missionProgress.front();
  EXPECT_EQ(third.mission, 3);
  EXPECT_TRUE(third.completed);
  EXPECT_EQ(third.totalTime, 61250);
  EXPECT_EQ(third.targetAmount, 20);  // from the shipped Missions set
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Mission99"));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
}

TEST_F(StartUpCodeTest, TheStoredWindowComesBackAndQuittingStoresWhatThePlayerChanged) {
  Data::Get().Initialize(ShippedGlobals(), ReadTestFile(assets_ / "SharedData.txt"));
  // The size is stored along with the full-screen flag. After start-up it returns as the windowed
  // area, the size used once full screen is left.
  Data::Get().fullScreenWidth = 1024;
  Data::Get().fullScreenHeight = 768;
  Data::Get().fullScreen = true;
  UserData::Save();
  gameState_.Reset();
  StartUp();
  EXPECT_TRUE(Application::fullScreen());
  EXPECT_EQ(Application::windowedArea().width, 1024);
  EXPECT_EQ(Application::windowedArea().height, 768);
  // F11: the game's toggle leaves full screen and stores it at once.
  Application::ToggleFullScreen();
  EXPECT_FALSE(Application::fullScreen());
  EXPECT_NE(PersistentStore::GetString("Save").find("FullScreen false"), std::string::npos);
  // The player drags the window larger, then closes it.
  Application::SetResolution(1100, 700, false);
  engine_->Quit();
  const std::string stored = PersistentStore::GetString("Save");
  // The keys say FullScreen, but after the resize they hold the size of the window, 1100 by 700,
  // as it was when the engine quit.
  EXPECT_NE(stored.find("FullScreenWidth 1100"), std::string::npos) << stored;
  EXPECT_NE(stored.find("FullScreenHeight 700"), std::string::npos) << stored;
}

TEST_F(StartUpCodeTest, AFormatErrorNamesTheTextAndLineAndStopsStartUp) {
  // The bracket on the second line is never closed. Lines count from 1 and include Missions_Begin,
  // so the error names SharedData:2, without the file's extension.
  WriteAsset("SharedData.txt", "Missions_Begin\nMission1 [#target:Enemy\nMissions_End\n");
  LogCapture log;
  StartUp(4);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[StartUpCode] SharedData:2:"));
  EXPECT_TRUE(engine_->quitting());
  EXPECT_EQ(engine_->exitCode(), 1);
  EXPECT_EQ(Scripts::Get().audioManager, nullptr);
  EXPECT_NE(SceneManager::ActiveSceneName(), "Loading");
}

TEST_F(StartUpCodeTest, AMissingGlobalsKeyNamesTheGlobalsText) {
  WriteAsset("Texts/Globals.txt", WithoutKey(ShippedGlobals(), "Cash"));
  LogCapture log;
  StartUp(4);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[StartUpCode] Texts/Globals: "));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cash"));
  EXPECT_NE(SceneManager::ActiveSceneName(), "Loading");
}

TEST_F(StartUpCodeTest, TextsSavedWithAByteOrderMarkReadTheSame) {
  // With stored data switched off, the cash checked below can come from the globals alone.
  std::string globals = GlobalsWith("LoadUserData", "false");
  // The 7 characters replaced are the newline, "Cash", the space and the 0, so the rest of the
  // text stays as it was.
  globals.replace(globals.find("\nCash 0"), 7, "\nCash 77");
  // These three bytes are the UTF-8 byte order mark. Unless the reader drops them, they would
  // become part of the first key in the text.
  WriteAsset("Texts/Globals.txt", "\xEF\xBB\xBF" + globals);
  WriteAsset("SharedData.txt", "\xEF\xBB\xBF" + ReadTestFile(std::filesystem::path(shippedAssets_) / "SharedData.txt"));
  StartUp();
  EXPECT_EQ(GameData::Get().cash, 77);
  EXPECT_TRUE(Data::Get().Shared->Contains("Missions"));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
}

TEST_F(StartUpCodeTest, WhenLoadingIsNotInTheBuildStartUpLogsAndStays) {
  SceneManager::SetBuildList({"StartUp", "Game", "Loading"});
  StartUp();
  ASSERT_EQ(SceneManager::ActiveSceneName(), "Loading");
  SceneManager::SetBuildList({"StartUp", "Game"});
  LogCapture log;
  // "Loading" is already open from the first start-up, so the scene name alone would look the same
  // after a repeated load. The error line is what shows that the load was refused.
  StartUpCode::FinishStartUp();
  Run(2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[StartUpCode] The scene Loading cannot be loaded"));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
}

TEST_F(StartUpCodeTest, TheShippedScenesStartTheGameWithTheShippedTexts) {
  // The shipped assets directory, the template loader and the scene files have to be set up before
  // StartGame, which opens the first scene from them.
  Paths::SetAssetsDir(shippedAssets_);
  ContentFiles::InstallTemplateLoader();
  ContentFiles::RegisterSceneFiles();
  LogCapture log;
  StartGame();
  Run(2);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
  EXPECT_EQ(CountNamed("StartUp"), 1u);
  EXPECT_EQ(CountNamed("Loader"), 1u);
  // With the preloader off (the shipped globals) the loader takes the
  // city in its first frame.
  Run(1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
  EXPECT_EQ(CountNamed("StartUp"), 1u);
  EXPECT_TRUE(Data::Get().Shared->Contains("Missions"));
  EXPECT_EQ(Data::Get().quality, "Simple");
}

// A start-up input that does not hold what the game needs, and the file the
// error must name.
struct BrokenStartUpCase {
  const char* name;
  const char* asset;  // the file written broken, or removed when text is null
  const char* text;
  const char* logged;
};

// GoogleTest prints a failing case's parameter through this operator, so the output shows the
// case's name.
std::ostream& operator<<(std::ostream& os, const BrokenStartUpCase& c) { return os << c.name; }

class BrokenStartUpTest : public StartUpFixture, public testing::WithParamInterface<BrokenStartUpCase> {};

TEST_P(BrokenStartUpTest, EndsTheRunWithCodeOneAfterItsMessage) {
  const BrokenStartUpCase& c = GetParam();
  if (c.text) {
    WriteAsset(c.asset, c.text);
  } else {
    std::filesystem::remove(assets_ / c.asset);
  }
  LogCapture log;
  StartUp(6);
  EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.logged;
  EXPECT_TRUE(engine_->quitting());
  EXPECT_EQ(engine_->exitCode(), 1);
  // Once the engine is quitting, Step returns false and the run does not go on.
  EXPECT_FALSE(engine_->Step());
  EXPECT_NE(SceneManager::ActiveSceneName(), "Loading");
  // The message comes first, then the line saying the run ends.
  const std::vector<int> order = Positions(log, {c.logged, "[Engine] The game cannot go on"});
  // The two checks together prove that both lines exist. A missing closing line has position -1
  // and fails the first check, and a missing message has -1 and fails the second.
  EXPECT_LT(order[0], order[1]);
  EXPECT_GE(order[0], 0);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits. The second case parses without error but lacks keys, which must be blamed on the globals
// text just like a syntax fault.
INSTANTIATE_TEST_SUITE_P(
    StartUp, BrokenStartUpTest,
    testing::Values(
        BrokenStartUpCase{"GlobalsDoNotParse", "Texts/Globals.txt", "Scene Menu\nVersionNumber [#a:\n",
                          "[StartUpCode] Texts/Globals:"},
        BrokenStartUpCase{"GlobalsLackAKey", "Texts/Globals.txt", "Scene Menu\n", "[StartUpCode] Texts/Globals: "},
        BrokenStartUpCase{"SharedDataDoesNotParse", "SharedData.txt", "Missions_Begin\nMission1 [#target:Enemy\n",
                          "[StartUpCode] SharedData:2:"},
        BrokenStartUpCase{"NoGlobals", "Texts/Globals.txt", nullptr, "Texts/Globals cannot be read"},
        BrokenStartUpCase{"NoSharedData", "SharedData.txt", nullptr, "SharedData cannot be read"}),
    [](const auto& info) { return std::string(info.param.name); });

// An error thrown in the second stage must end the run as a broken text does, with exit code 1,
// and not leave the game standing in the start-up scene.
TEST_F(StartUpCodeTest, TheSecondStageFailingEndsTheRunWithCodeOne) {
  // Without "MedalProgression" GameData.Start stops at its second step.
  WriteAsset("Texts/Globals.txt", WithoutKey(ShippedGlobals(), "MedalProgression"));
  LogCapture log;
  StartUp(6);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[StartUpCode] Start-up failed: "));
  EXPECT_EQ(engine_->exitCode(), 1);
  EXPECT_TRUE(engine_->quitting());
}

TEST_F(StartUpCodeTest, StartGameLoadsStartUpFirst) {
  // StartGame is the game's own way in: afterwards the build list equals BuildScenes::List(), and
  // three frames are enough for start-up to finish and open "Loading".
  StartGame();
  Run(3);
  EXPECT_EQ(SceneManager::BuildList(), BuildScenes::List());
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
  EXPECT_TRUE(StartUpCode::ranOnce());
}

}  // namespace
}  // namespace gorvak::test
