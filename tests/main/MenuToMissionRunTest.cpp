// The game's flow as a player meets it, headless, on a profile with ten
// missions unlocked: from the splash through the menu and mission select
// to mission 1 running, then pause, retry, pause, quit and back in the
// menu; once with keys and the pointer, once with the stand-in pad only.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "ProfileWithMissions.h"
#include "TestTempDir.h"
#include "support/RunOutput.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

// Each test starts the game on a profile in its own temporary directory, feeds it a script of
// input, then checks the log for order and the state file for where the run ended. The bool
// parameter picks the device by picking the script, so one set of expectations has to hold for
// both. Run writes the profile before the game starts and leaves the state file where the caller
// asked; the caller keeps the directory alive until it has read that file.
class MenuToMissionRunTest : public ::testing::TestWithParam<bool> {
 protected:
  // The keyboard and pointer scripts, or the pad's.
  std::string ScriptFor(const std::string& name) const { return InterfaceScript(GetParam() ? "pad-" + name : name); }

  // Takes the script's plain name: for the pad, menu-to-mission.txt is run as
  // pad-menu-to-mission.txt, so a new script needs a twin under that name.
  RunResult Run(const TestTempDir& dir, const std::string& script, int frames, const fs::path& state) {
    const fs::path profile = dir.path() / "p";
    WriteProfileWithMissions(profile, 10);
    return RunGame({"--headless", "--profile", profile.string(), "--frames", std::to_string(frames), "--input-script",
                    ScriptFor(script), "--state-out", state.string()},
                   dir.path() / "stderr.txt");
  }
};

TEST_P(MenuToMissionRunTest, FromTheSplashToMissionOneRunning) {
  const TestTempDir dir("menu-to-mission");
  const fs::path state = dir.path() / "s.json";
  const RunResult run = Run(dir, "menu-to-mission.txt", 1500, state);
  ASSERT_EQ(run.code, 0) << run.stderrText;
  EXPECT_EQ(run.stderrText.find("error:"), std::string::npos) << run.stderrText;
  EXPECT_EQ(run.stderrText.find("nothing of that name is shown"), std::string::npos) << run.stderrText;
  // Page 1 stands in the list twice, before and after page 2: the next and previous buttons have
  // to lead there and back before mission 1 is pressed.
  ExpectInOrder(
      run.stderrText,
      {"[InterfaceScript] StartSplash called.", "[InterfaceScript] StartMenu called.",
       "[MenuPanel] MenuPanelSequence started", "[InterfaceScript] OnButton received: PlayButton",
       "MissionSelectPanelSequence started on page: 1", "[InterfaceScript] OnButton received: NextPageButton",
       "MissionSelectPanelSequence started on page: 2", "[InterfaceScript] OnButton received: PreviousPageButton",
       "MissionSelectPanelSequence started on page: 1", "[InterfaceScript] OnButton received: 1",
       "[InterfaceScript] EndMenu called.", "[InterfaceScript] StartGame called. Mission: 1",
       "[MissionManager] SetupMission(1)", "[GamePanel] GamePanelSequence started.",
       "[MissionManager] StartMission()"});
  const nlohmann::json json = ReadState(state);
  EXPECT_EQ(json["mode"], "Level");
  EXPECT_EQ(json["mission"], 1);
  EXPECT_EQ(json["missionState"], "InProgress");
  EXPECT_GT(json["time"].get<int>(), 0);
  // The game's panel has to come first among those shown, and the count of zero makes sure the
  // menu's panel did not stay up with it.
  const auto shown = json["interface"]["shown"].get<std::vector<std::string>>();
  EXPECT_EQ(shown.front(), "GamePanel") << json["interface"].dump();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "MenuPanel"), 0);
}

TEST_P(MenuToMissionRunTest, PauseRetryPauseQuitAndBackInTheMenu) {
  const TestTempDir dir("pause-retry-quit");
  const fs::path state = dir.path() / "s.json";
  const RunResult run = Run(dir, "pause-retry-quit.txt", 2300, state);
  ASSERT_EQ(run.code, 0) << run.stderrText;
  EXPECT_EQ(run.stderrText.find("error:"), std::string::npos) << run.stderrText;
  EXPECT_EQ(run.stderrText.find("nothing of that name is shown"), std::string::npos) << run.stderrText;
  // Two rounds in one list: the retry and the quit each abort the mission from a pause, and
  // StartMission comes once before the retry and once after it. The quit also has to pass the
  // confirmation's Yes.
  ExpectInOrder(run.stderrText,
                {"[InterfaceScript] OnButton received: 1", "[MissionManager] StartMission()",
                 "[LevelScript] Game paused", "[InterfaceScript] OnButton received: RetryButton",
                 "[MissionManager] AbortMission()", "Attempt to retry Level", "[InterfaceScript] Scene is : Level",
                 "[InterfaceScript] StartGame called. Mission: 1", "[MissionManager] StartMission()",
                 "[LevelScript] Game paused", "[InterfaceScript] OnButton received: PauseQuitButton",
                 "[InterfaceScript] OnButton received: ConfirmationYesButton", "[MissionManager] AbortMission()",
                 "Attempt to quit Level", "[InterfaceScript] Scene is : Menu", "[InterfaceScript] StartMenu called."});
  // The retry and the quit each left the game once.
  EXPECT_EQ(run.stderrText.find("Attempt to retry Level", run.stderrText.find("Attempt to retry Level") + 1),
            std::string::npos);
  const nlohmann::json json = ReadState(state);
  EXPECT_EQ(json["mode"], "Menu");
  // The quit was pressed while the game was paused, so both the flag and the time scale must be
  // back to normal once the menu is up.
  EXPECT_EQ(json["paused"], false);
  EXPECT_DOUBLE_EQ(json["timeScale"].get<double>(), 1.0);
  const auto shown = json["interface"]["shown"].get<std::vector<std::string>>();
  EXPECT_EQ(shown.front(), "MenuPanel") << json["interface"].dump();
  // Mission 1 was started twice, yet it has a single entry. The size is asserted first because the
  // next line reads element 0.
  ASSERT_EQ(json["progress"].size(), 1u);
  EXPECT_EQ(json["progress"][0]["mission"], 1);
}

// Bool() gives false and true, so both tests run once for each device, four runs of the game in
// all.
INSTANTIATE_TEST_SUITE_P(KeysAndPointerOrPadOnly, MenuToMissionRunTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           // Without this the cases would be called 0 and 1, which does not say
                           // which device failed.
                           return info.param ? std::string("PadOnly") : std::string("KeysAndPointer");
                         });

}  // namespace
}  // namespace gorvak::test
