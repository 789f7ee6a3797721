// The built game, headless on a fresh profile, as a player meets the end
// of a mission: mission 1 won by its ten targets, the results revealed to
// their end, Continue pressed with the pad on the focus it was given, and
// mission 2 running; a lost mission 1, its game-over panel, Retry, and
// mission 1 running again.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "TestTempDir.h"
#include "support/RunOutput.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

RunResult RunMission(const TestTempDir& dir, const std::string& script, int frames, const fs::path& state) {
  return RunGame({"--headless", "--profile", (dir.path() / "p").string(), "--mission", "1", "--frames",
                  std::to_string(frames), "--events", InterfaceScript(script), "--state-out", state.string()},
                 dir.path() / "stderr.txt");
}

TEST(MissionEndRunTest, AWonMissionShowsItsResultsToTheEndAndContinueStartsTheNext) {
  const TestTempDir dir("win-continue");
  const fs::path state = dir.path() / "s.json";
  const RunResult run = RunMission(dir, "win-continue.txt", 2400, state);
  ASSERT_EQ(run.code, 0) << run.stderrText;
  ExpectInOrder(run.stderrText,
                {"[MissionManager] CompleteMission()", "[ResultsPanel] ResultsPanelSequence started",
                 "[ResultsPanel] ResultsPanelSequence ended", "[InterfaceScript] OnButton received: ContinueButton",
                 "[MissionManager] SetupMission(2)", "[MissionManager] StartMission()"});
  const nlohmann::json json = ReadState(state);
  EXPECT_EQ(json["mission"], 2);
  EXPECT_EQ(json["missionState"], "InProgress");
  EXPECT_EQ(json["highscore"], 1000);
  EXPECT_EQ(json["results"], nullptr) << "the results are gone with the old scene";
  EXPECT_EQ(json["progress"][0]["totalScore"], 1000);
}

// The same run stopped on the results, after their last line.
TEST(MissionEndRunTest, TheResultsReportTheirTextsAndFocusOnceTheyHaveEnded) {
  const TestTempDir dir("win-results");
  const fs::path state = dir.path() / "s.json";
  const RunResult run = RunMission(dir, "win-results.txt", 1500, state);
  ASSERT_EQ(run.code, 0) << run.stderrText;
  const nlohmann::json json = ReadState(state);
  EXPECT_EQ(json["missionState"], "Completed");
  EXPECT_EQ(json["highscore"], 1000);
  const nlohmann::json& results = json["results"];
  ASSERT_TRUE(results.is_object()) << json.dump(2);
  EXPECT_EQ(results["done"], true);
  EXPECT_EQ(results["score"], "1000");
  EXPECT_EQ(results["newHighscore"], true);
  EXPECT_TRUE(results["comment"].is_string());
  EXPECT_EQ(results["time"].get<std::string>().find(':'), 1u) << results["time"];
  EXPECT_EQ(results["cash"].get<std::string>().rfind('$', 0), 0u);
  // Mission 1's target score is 2000: ten targets of 100 fall short; the
  // time is well within its three minutes; no package was found.
  ASSERT_EQ(results["checks"].size(), 3u);
  EXPECT_EQ(results["checks"][0]["check"], "TargetScore");
  EXPECT_EQ(results["checks"][0]["met"], false);
  EXPECT_EQ(results["checks"][1]["check"], "TargetTime");
  EXPECT_EQ(results["checks"][1]["met"], true);
  EXPECT_EQ(results["checks"][2]["check"], "HiddenPackage");
  EXPECT_EQ(results["checks"][2]["met"], false);
  EXPECT_EQ(results["buttons"], (nlohmann::json{"ContinueButton", "QuitButton"}));
  EXPECT_EQ(results["focus"], "ContinueButton");
}

TEST(MissionEndRunTest, ALostMissionShowsGameOverAndRetryStartsItAgain) {
  const TestTempDir dir("fail-retry");
  const fs::path state = dir.path() / "s.json";
  const RunResult run = RunMission(dir, "fail-retry.txt", 1800, state);
  ASSERT_EQ(run.code, 0) << run.stderrText;
  ExpectInOrder(run.stderrText, {"[MissionManager] FailMission()", "GameOverPanelSequence started",
                                 "GameOverPanelSequence ended", "[InterfaceScript] OnButton received: RetryButton",
                                 "[MissionManager] SetupMission(1)", "[MissionManager] StartMission()"});
  const nlohmann::json json = ReadState(state);
  EXPECT_EQ(json["mission"], 1);
  EXPECT_EQ(json["missionState"], "InProgress");
  EXPECT_EQ(json["highscore"], 0);
}

}  // namespace
}  // namespace gorvak::test
