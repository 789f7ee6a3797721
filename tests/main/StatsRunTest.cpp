// A headless run with --stats, as a benchmark script or a player runs it:
// when the run ends it prints each system's milliseconds and the start-up.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GameRun.h"
#include "TestTempDir.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

TEST(StatsRunTest, AHeadlessRunWithStatsPrintsEverySystemsRowAndTheStartUp) {
  const TestTempDir dir("stats-run");
  const fs::path out = dir.path() / "stdout.txt";
  GameRun run({"--headless", "--frames", "60", "--stats", "--profile", (dir.path() / "profile").string()},
              dir.path() / "stderr.txt", out);
  ASSERT_EQ(run.Wait(), 0) << run.Stderr();
  const std::string report = ReadTestFile(out);
  EXPECT_NE(report.find("Frame statistics over 60 frames, in milliseconds"), std::string::npos) << report;
  for (const char* row : {"physics", "behaviours", "animation", "drawing", "interface", "audio", "input", "other",
                          "frame", "draw calls", "triangles"}) {
    EXPECT_NE(report.find(std::string("\n  ") + row + " "), std::string::npos) << row << " in\n" << report;
  }
  // The start-up's own scene, then the loader that follows it.
  EXPECT_NE(report.find("Start-up: first frame of scene \"StartUp\""), std::string::npos) << report;
  EXPECT_NE(report.find("Start-up: first frame of scene \"Loading\""), std::string::npos) << report;
  EXPECT_NE(run.Stderr().find("[Engine] First frame of scene \"StartUp\" drawn"), std::string::npos) << run.Stderr();
}

// A mission runs every system the table names: the level's first frame is
// among the start-up lines and every frame of the run is counted.
TEST(StatsRunTest, AMissionRunWithStatsPrintsTheTableAndTheLevelsFirstFrame) {
  const TestTempDir dir("stats-run-mission");
  const fs::path out = dir.path() / "stdout.txt";
  GameRun run({"--headless", "--mission", "1", "--frames", "120", "--stats", "--profile",
               (dir.path() / "profile").string()},
              dir.path() / "stderr.txt", out);
  ASSERT_EQ(run.Wait(), 0) << run.Stderr();
  const std::string report = ReadTestFile(out);
  EXPECT_NE(report.find("Frame statistics over 120 frames, in milliseconds"), std::string::npos) << report;
  for (const char* row : {"physics", "behaviours", "animation", "drawing", "interface", "audio", "frame"}) {
    EXPECT_NE(report.find(std::string("\n  ") + row + " "), std::string::npos) << row << " in\n" << report;
  }
  EXPECT_NE(report.find("Start-up: first frame of scene \"Game\""), std::string::npos) << report;
}

TEST(StatsRunTest, WithoutStatsNothingIsPrinted) {
  const TestTempDir dir("stats-run-quiet");
  const fs::path out = dir.path() / "stdout.txt";
  GameRun run({"--headless", "--frames", "5", "--profile", (dir.path() / "profile").string()},
              dir.path() / "stderr.txt", out);
  ASSERT_EQ(run.Wait(), 0) << run.Stderr();
  EXPECT_EQ(ReadTestFile(out).find("Frame statistics"), std::string::npos);
}

}  // namespace
}  // namespace gorvak::test
