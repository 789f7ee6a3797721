// The built game, started headless on a fresh profile, plays a mission from
// an event timeline and reports its state.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestTempDir.h"

namespace gorvak::test {
namespace {

// Starts the built game through a shell with --headless, collects its output and exit code, and
// compares them and the JSON written by --state-out with what a mission should leave. Write puts
// an event timeline on disk, RunGame plays it to the end, and ReadJson and Lines take the results
// apart. The timelines count in frames, at 60 to the second of mission time. Tests use fresh
// profile folders, and runs share one on purpose where a saved record has to survive.
struct RunResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr
};

// The arguments are pasted into a shell command as they stand, so callers put their paths in
// single quotes; a path with a single quote in it would break the command. Stderr is folded into
// stdout, so the one string holds both the log and the printed messages. If the pipe cannot be
// opened, the result keeps its -1 and an empty output.
RunResult RunGame(const std::string& anArguments) {
  // The two variables choose the silent drivers of SDL and OpenAL Soft, so the run needs no sound
  // device.
  const std::string command = std::string("SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null '") + GORVAK_GAME_BINARY +
                              "' --headless " + anArguments + " 2>&1";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, read);
  // pclose waits for the child, so it comes after the pipe has been read to its end; a child
  // blocked on a full pipe would otherwise not finish.
  const int status = pclose(pipe);
  // WEXITSTATUS has a meaning only after a normal exit. Otherwise the result is -1, a code that
  // none of the tests expects.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// The stream is a temporary that closes at the semicolon, so the file is complete before a
// following RunGame reads it.
void Write(const std::filesystem::path& aPath, const std::string& aText) {
  std::ofstream(aPath, std::ios::binary) << aText;
}

// ordered_json keeps the members in the order of the file, where plain json would sort them by
// name; the check of the member list depends on this.
nlohmann::ordered_json ReadJson(const std::filesystem::path& aPath) {
  std::ifstream file(aPath);
  return nlohmann::ordered_json::parse(file);
}

// A newline at the end of the text does not add an empty last line, and a last line without one is
// still returned.
std::vector<std::string> Lines(const std::string& aText) {
  std::vector<std::string> lines;
  std::istringstream in(aText);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(HeadlessMissionRun, AFailedMissionLogsItsRoadInOrderAndReportsItsTime) {
  TestTempDir dir("mission-run");
  Write(dir.path() / "fail-at-300.txt", "300 fail\n");
  const auto state = dir.path() / "s.json";
  const RunResult run =
      RunGame("--profile '" + (dir.path() / "P").string() + "' --mission 1 --events '" +
              (dir.path() / "fail-at-300.txt").string() + "' --frames 1200 --state-out '" + state.string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> expected = {"[MissionManager] SetupMission(1)",
                                             "[MissionManager] InitalizeManagers()",
                                             "[MissionManager] BuildUser() at location:Default",
                                             "[MissionManager] SetupDestructibles()",
                                             "[MissionManager] SetupUnits()",
                                             "[MissionManager] SetupTraffic()",
                                             "[MissionManager] StartMission()",
                                             "[MissionManager] FailMission()"};
  // Walks the log once and moves on only when the line awaited next turns up. Other lines may lie
  // between, but a step logged too early is passed over and leaves the count short of 8.
  std::size_t next = 0;
  for (const std::string& line : Lines(run.output)) {
    if (next < expected.size() && line.find(expected[next]) != std::string::npos) ++next;
  }
  EXPECT_EQ(next, expected.size()) << "missing from here on: " << (next < expected.size() ? expected[next] : "") << "\n"
                                   << run.output;
  // The death obtains the man-down medal, which the interface announces.
  // No error is logged.
  for (const std::string& line : Lines(run.output)) EXPECT_EQ(line.find("error:"), std::string::npos) << line;

  const auto json = ReadJson(state);
  EXPECT_EQ(json["medals"]["Medal2"]["obtained"], true);
  EXPECT_EQ(json["medals"]["Medal1"]["obtained"], false);
  EXPECT_EQ(json["missionState"], "Failed");
  // Frame 300 at 60 a second is 5000 ms, give or take one frame. The run goes on to frame 1200, or
  // 20000 ms, so this also shows that the mission's clock stops at the failure.
  EXPECT_NEAR(json["time"].get<int>(), 5000, 17);
  EXPECT_EQ(json["mission"], 1);
  EXPECT_EQ(json["frames"], 1200);
  std::vector<std::string> members;
  for (const auto& [key, value] : json.items()) members.push_back(key);
  // Compares names and order exactly: a member added to the state, taken out or moved has to be
  // changed here too.
  EXPECT_EQ(
      members,
      (std::vector<std::string>{
          "scene",           "mode",      "missionState",     "frames",         "score",    "time",      "targetsLeft",
          "targetAmount",    "cash",      "unlockedMissions", "cheats",         "ads",      "enemies",   "vehicles",
          "vehicleList",     "spawners",  "mission",          "paused",         "timeScale", "fixedDeltaTime",
          "targetProgress",  "hero",      "boss",             "pickups",          "progress",       "boughtShopItems", "medals",
          "projectiles",     "effects",   "pools",            "destructibles",  "interface", "hud",     "highscore",
          "results",         "settings"}));
}

TEST(HeadlessMissionRun, TenTargetsCompleteTheMissionAndTheNextRunOnTheProfileKeepsTheRecord) {
  TestTempDir dir("mission-win");
  std::string events;
  // Ten targets at frames 20, 40 and so on to 200, worth 100 points apiece, make the score of 1000
  // expected below.
  for (int i = 1; i <= 10; ++i) events += std::to_string(i * 20) + " target EnemySuit 100\n";
  Write(dir.path() / "win.txt", events);
  // Both runs get this same folder; with a fresh one the second run would have no record to find.
  const std::string profile = "--profile '" + (dir.path() / "P").string() + "'";
  const auto first = dir.path() / "first.json";
  const RunResult run = RunGame(profile + " --mission 1 --events '" + (dir.path() / "win.txt").string() +
                                "' --frames 1200 --state-out '" + first.string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto json = ReadJson(first);
  EXPECT_EQ(json["missionState"], "Completed");
  EXPECT_EQ(json["score"], 1000);
  EXPECT_EQ(json["unlockedMissions"], 2);
  EXPECT_EQ(json["targetProgress"]["EnemySuit"], 10);
  // Stops the test if the list has another size, because indexing a const JSON array past its end
  // is undefined.
  ASSERT_EQ(json["progress"].size(), 1u);
  EXPECT_EQ(json["progress"][0]["mission"], 1);
  EXPECT_EQ(json["progress"][0]["completed"], true);
  EXPECT_EQ(json["progress"][0]["totalScore"], 1000);

  const auto second = dir.path() / "second.json";
  const RunResult again = RunGame(profile + " --mission 1 --frames 60 --state-out '" + second.string() + "'");
  ASSERT_EQ(again.exitCode, 0) << again.output;
  const auto next = ReadJson(second);
  EXPECT_EQ(next["missionState"], "InProgress");
  // Compares the whole list, so the second run, still in progress after 60 frames, must neither
  // add an entry nor alter the first.
  EXPECT_EQ(next["progress"], json["progress"]) << "the record came back from the profile";
  EXPECT_EQ(next["unlockedMissions"], 2);
}

TEST(HeadlessMissionRun, EveryShippedMissionSetsUpWithoutAnErrorAndTheNextOneIsRefused) {
  TestTempDir dir("mission-all");
  for (int mission = 1; mission <= 10; ++mission) {
    // A profile for each mission keeps what one run saves from reaching the next. The checks in
    // the loop are not fatal, so one bad mission does not hide the results of those after it.
    const RunResult run = RunGame("--profile '" + (dir.path() / std::to_string(mission)).string() + "' --mission " +
                                  std::to_string(mission) + " --frames 600");
    EXPECT_EQ(run.exitCode, 0) << mission << "\n" << run.output;
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << mission << "\n" << run.output;
    EXPECT_NE(run.output.find("[MissionManager] StartMission()"), std::string::npos) << mission;
  }
  const RunResult missing = RunGame("--profile '" + (dir.path() / "11").string() + "' --mission 11 --frames 600");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.output.find("gorvak: --mission 11: no entry Mission11 in SharedData Missions\n"), std::string::npos)
      << missing.output;
}

TEST(HeadlessMissionRun, AFaultyTimelineIsRefusedWithItsFileAndLineAndAnUnwritableStateExitsOne) {
  TestTempDir dir("mission-faults");
  const auto events = dir.path() / "bad.txt";
  Write(events, "10 target EnemySuit\n20 explode\n");
  const RunResult bad = RunGame("--profile '" + (dir.path() / "P").string() + "' --mission 1 --events '" +
                                events.string() + "' --frames 10");
  // A faulty timeline gives code 2, while the state that cannot be written gives 1, so a caller
  // can tell the two apart.
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.output.find(events.string() + ":2: unknown action explode"), std::string::npos) << bad.output;

  // The folders "no" and "such" are not created beforehand, so the state file has no place to go.
  const RunResult unwritable =
      RunGame("--profile '" + (dir.path() / "P").string() + "' --mission 1 --frames 10 --state-out '" +
              (dir.path() / "no" / "such" / "s.json").string() + "'");
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_NE(unwritable.output.find("gorvak: --state-out "), std::string::npos) << unwritable.output;
}

TEST(HeadlessMissionRun, RetryingFromBulletTimeStartsTheMissionAgainAtNormalSpeed) {
  TestTempDir dir("mission-retry");
  // The step shrinks along with the speed, 0.02 x 0.1 = 0.002, as in bullet time. The target
  // scores 100 before the retry, so a score of 0 afterwards shows a real reset.
  Write(dir.path() / "retry.txt",
        "10 timescale 0.1 0.002\n"
        "20 target EnemySuit 100\n"
        "30 retry\n");
  const auto state = dir.path() / "s.json";
  const RunResult run =
      RunGame("--profile '" + (dir.path() / "P").string() + "' --mission 1 --events '" +
              (dir.path() / "retry.txt").string() + "' --frames 200 --state-out '" + state.string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto json = ReadJson(state);
  EXPECT_EQ(json["missionState"], "InProgress") << "the mission was set up and started again";
  EXPECT_EQ(json["score"], 0);
  EXPECT_DOUBLE_EQ(json["timeScale"].get<double>(), 1.0);
  // The tolerance leaves room for a step held as a float, since 0.02 has no exact binary form.
  EXPECT_NEAR(json["fixedDeltaTime"].get<double>(), 0.02, 1e-6);
  ASSERT_EQ(json["progress"].size(), 1u) << "the retry stored the first attempt";
  EXPECT_EQ(json["progress"][0]["completed"], false);
}

TEST(HeadlessMissionRun, InputStepsOfTheTimelinePauseTheGameAndTheClockStops) {
  TestTempDir dir("mission-pause");
  Write(dir.path() / "pause.txt", "10 key-down P\n11 key-up P\n");
  const auto state = dir.path() / "s.json";
  const RunResult run =
      RunGame("--profile '" + (dir.path() / "P").string() + "' --mission 1 --events '" +
              (dir.path() / "pause.txt").string() + "' --frames 300 --state-out '" + state.string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("[LevelScript] Game paused"), std::string::npos) << run.output;
  const auto json = ReadJson(state);
  // A running clock would show about 5000 ms after 300 frames. Stopped by the pause it holds 12
  // frames of 16.67 ms, which makes 200.
  EXPECT_EQ(json["paused"], true);
  EXPECT_DOUBLE_EQ(json["timeScale"].get<double>(), 0.0);
  // The start frame and event frames 1 to 11 ran before the pause.
  EXPECT_NEAR(json["time"].get<int>(), 200, 17);
}

}  // namespace
}  // namespace gorvak::test
