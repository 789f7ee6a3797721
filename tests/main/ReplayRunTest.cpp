// The built game records a headless run of mission 1 played by a script
// and plays the recording back on a fresh profile: the two state files are
// the same byte for byte. Recordings that are cut short, come from another
// version or name an unknown key stop the run with the file and line.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "GameRun.h"
#include "TestTempDir.h"

namespace gorvak::test {
namespace {

// He walks, turns with the mouse, fires, jumps and strafes with the
// virtual stick, so the state at the end depends on every kind of step.
constexpr const char* kPlay =
    "10 key-down W\n"
    "40 mouse-move 35 0\n"
    "60 button-down \"Fire1\"\n"
    "90 button-up \"Fire1\"\n"
    "100 key-down Space\n"
    "102 key-up Space\n"
    "120 axis \"Horizontal\" 0.75\n"
    "160 axis-clear \"Horizontal\"\n"
    "170 mouse-move -20.5 4\n"
    "200 key-up W\n";

std::vector<std::string> Headless(const std::filesystem::path& dir, const std::string& profile,
                                  std::vector<std::string> more) {
  std::vector<std::string> arguments = {"--headless", "--profile", (dir / profile).string()};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

TEST(ReplayRun, ARecordedMissionReplaysToTheSameStateFile) {
  TestTempDir dir("replay-run");
  WriteTestFile(dir.path() / "play.txt", kPlay);
  const RunResult recorded =
      RunGame(Headless(dir.path(), "A",
                       {"--mission", "1", "--seed", "5", "--input-script", (dir.path() / "play.txt").string(),
                        "--frames", "300", "--record", (dir.path() / "run.replay").string(), "--state-out",
                        (dir.path() / "recorded.json").string()}),
              dir.path() / "recorded.log");
  ASSERT_EQ(recorded.code, 0) << recorded.stderrText;
  const RunResult replayed = RunGame(Headless(dir.path(), "B",
                                              {"--replay", (dir.path() / "run.replay").string(), "--state-out",
                                               (dir.path() / "replayed.json").string()}),
                                     dir.path() / "replayed.log");
  ASSERT_EQ(replayed.code, 0) << replayed.stderrText;
  const std::string state = ReadTestFile(dir.path() / "recorded.json");
  EXPECT_FALSE(state.empty());
  EXPECT_EQ(ReadTestFile(dir.path() / "replayed.json"), state);

  // The same mission without the input ends elsewhere: the state shows what
  // the input did.
  const RunResult idle = RunGame(Headless(dir.path(), "C",
                                          {"--mission", "1", "--seed", "5", "--frames", "300", "--state-out",
                                           (dir.path() / "idle.json").string()}),
                                 dir.path() / "idle.log");
  ASSERT_EQ(idle.code, 0) << idle.stderrText;
  EXPECT_NE(ReadTestFile(dir.path() / "idle.json"), state);
}

TEST(ReplayRun, ABadRecordingStopsTheRunNamingTheFileAndLine) {
  TestTempDir dir("replay-bad");
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"replay \"" GORVAK_VERSION "\" seed 1 mission 1\n10 key-down W\n", "bad.replay:2: the recording stops before"},
      {"replay \"0.0.0-other\" seed 1 mission 1\nend 30\n",
       "bad.replay:1: recorded by Gorvak 0.0.0-other; this is Gorvak " GORVAK_VERSION},
      {"replay \"" GORVAK_VERSION "\" seed 1 mission 1\n10 key-down Nokey\nend 30\n",
       "bad.replay:2: unknown key: Nokey"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WriteTestFile(dir.path() / "bad.replay", c.text);
    const RunResult run =
        RunGame(Headless(dir.path(), "P", {"--replay", (dir.path() / "bad.replay").string()}), dir.path() / "bad.log");
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.stderrText.find(c.message), std::string::npos) << run.stderrText;
  }
}

}  // namespace
}  // namespace gorvak::test
