// The new script steps in the built game: the stand-in pad is plugged in and
// a click on nothing shown names the script's line, while the run goes on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameRun.h"
#include "TestTempDir.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

TEST(ScriptedInterfaceRunTest, PadAndClickStepsReachTheGameAndAClickOnNothingWarns) {
  const TestTempDir dir("scripted-interface-run");
  const fs::path script = dir.path() / "steps.txt";
  std::ofstream(script) << "# pointer, pad and a click on nothing\n"
                           "2 pointer-at 640 360\n"
                           "3 pad-connect\n"
                           "4 pad-down dpdown\n"
                           "5 pad-up dpdown\n"
                           "6 click \"NoSuchButton\"\n";
  const RunResult run = RunGame(
      {"--headless", "--frames", "20", "--profile", (dir.path() / "p").string(), "--input-script", script.string()},
      dir.path() / "stderr.txt");
  EXPECT_EQ(run.code, 0) << run.stderrText;
  EXPECT_NE(run.stderrText.find("[Input] Controller connected: Stand-in pad"), std::string::npos) << run.stderrText;
  EXPECT_NE(run.stderrText.find("[InputScript] " + script.string() +
                                ":6: click \"NoSuchButton\": nothing of that name is shown"),
            std::string::npos)
      << run.stderrText;
}

}  // namespace
}  // namespace gorvak::test
