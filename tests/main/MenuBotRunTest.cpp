// The built game played by the bot from the menu (--bot --from-menu),
// headless, on a profile with ten missions unlocked: the splash, the title
// show skipped, the rating panel closed, play, mission select and mission
// 1's button pressed by the pointer, then the bot wins the mission and the
// run ends with it. The run is recorded, and its replay (without the bot, on
// a profile alike) ends in the same state file, byte for byte. A mission the
// profile has not unlocked ends the run with the reason.

#include <gtest/gtest.h>

#include <filesystem>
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

std::vector<std::string> MenuBotArguments(const fs::path& profile, int unlocked, std::vector<std::string> more) {
  WriteProfileWithMissions(profile, unlocked);
  std::vector<std::string> arguments = {"--headless", "--profile", profile.string()};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

TEST(MenuBotRun, FromTheMenuTheBotWinsMissionOneAndItsReplayEndsInTheSameStateFile) {
  const TestTempDir dir("menu-bot");
  const fs::path recording = dir.path() / "run.replay";
  const RunResult run =
      RunGame(MenuBotArguments(dir.path() / "a", 10,
                               {"--bot", "--from-menu", "--mission", "1", "--seed", "1", "--record", recording.string(),
                                "--state-out", (dir.path() / "recorded.json").string()}),
              dir.path() / "recorded.log");
  ASSERT_EQ(run.code, 0) << run.stderrText;
  EXPECT_EQ(run.stderrText.find("error:"), std::string::npos) << run.stderrText;
  ExpectInOrder(run.stderrText,
                {"[InterfaceScript] StartSplash called.", "[MenuPilot] Clicked MenuSkipButton",
                 "[MenuPilot] Clicked RateCloseButton", "[MenuPilot] Clicked PlayButton",
                 "[InterfaceScript] OnButton received: PlayButton", "MissionSelectPanelSequence started on page: 1",
                 "[MenuPilot] Clicked 1", "[InterfaceScript] OnButton received: 1",
                 "[InterfaceScript] StartGame called. Mission: 1", "[MissionManager] SetupMission(1)",
                 "[MenuPilot] Mission 1 started from the menu", "[MissionManager] StartMission()",
                 "[PlayerBot] Mission Completed: 10 of 10 targets"});
  const std::string state = ReadTestFile(dir.path() / "recorded.json");
  const nlohmann::json json = nlohmann::json::parse(state);
  EXPECT_EQ(json["mission"], 1);
  EXPECT_EQ(json["missionState"], "Completed");
  EXPECT_EQ(json["targetsLeft"], 0);
  // The clicks are the pointer's and the bot's presses the virtual layer's,
  // recorded as a player's; the run replays through the menu, not straight
  // into the mission.
  const std::string recorded = ReadTestFile(recording);
  EXPECT_EQ(recorded.rfind("replay \"" GORVAK_VERSION "\" seed 1 mission 0\n", 0), 0u) << recorded.substr(0, 200);
  for (const char* step : {" mouse-move ", " mouse-down left\n", " button-down \"Fire1\"\n", " axis \"Vertical\" "}) {
    EXPECT_NE(recorded.find(step), std::string::npos) << step;
  }

  const RunResult replayed = RunGame(
      MenuBotArguments(dir.path() / "b", 10,
                       {"--replay", recording.string(), "--state-out", (dir.path() / "replayed.json").string()}),
      dir.path() / "replayed.log");
  ASSERT_EQ(replayed.code, 0) << replayed.stderrText;
  EXPECT_EQ(replayed.stderrText.find("[MenuPilot]"), std::string::npos);
  EXPECT_EQ(replayed.stderrText.find("[PlayerBot]"), std::string::npos);
  EXPECT_NE(replayed.stderrText.find("[InterfaceScript] OnButton received: 1"), std::string::npos);
  EXPECT_EQ(ReadTestFile(dir.path() / "replayed.json"), state);
}

TEST(MenuBotRun, AMissionLockedOnTheProfileEndsTheRunWithTheReason) {
  const TestTempDir dir("menu-pilot-locked");
  const RunResult run =
      RunGame(MenuBotArguments(dir.path() / "p", 2, {"--bot", "--from-menu", "--mission", "4", "--frames", "1400"}),
              dir.path() / "stderr.txt");
  EXPECT_EQ(run.code, 1) << run.stderrText;
  EXPECT_NE(run.stderrText.find("gorvak: --from-menu --mission 4: its button in mission select is locked (missions "
                                "unlocked on this profile: 2)"),
            std::string::npos)
      << run.stderrText;
  EXPECT_EQ(run.stderrText.find("SetupMission"), std::string::npos);
}

}  // namespace
}  // namespace gorvak::test
