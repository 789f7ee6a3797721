// Escape in the main menu as a player presses it: with the rating panel
// open it only closes the panel; the next Escape quits the game, with exit
// code 0.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameRun.h"
#include "TestTempDir.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

TEST(MenuEscapeRunTest, TheFirstEscapeClosesTheRatingPanelTheNextQuits) {
  const TestTempDir dir("menu-escape-run");
  const fs::path script = dir.path() / "escape.txt";
  std::ofstream(script) << "# skip the title show, then Escape twice\n"
                           "200 key-down Return\n"
                           "201 key-up Return\n"
                           "260 key-down Escape\n"
                           "261 key-up Escape\n"
                           "300 key-down Escape\n"
                           "301 key-up Escape\n";
  const RunResult run = RunGame(
      {"--headless", "--frames", "900", "--profile", (dir.path() / "p").string(), "--input-script", script.string()},
      dir.path() / "stderr.txt");
  ASSERT_EQ(run.code, 0) << run.stderrText;
  const std::string& log = run.stderrText;
  const std::size_t shown = log.find("[MenuPanel] MenuPanelSequence started");
  const std::size_t closed = log.find("[RateSystem] Rating panel closed");
  const std::size_t quit = log.find("[InterfaceScript] Quitting the application");
  ASSERT_NE(shown, std::string::npos) << log;
  ASSERT_NE(closed, std::string::npos) << log;
  ASSERT_NE(quit, std::string::npos) << log;
  EXPECT_LT(shown, closed);
  EXPECT_LT(closed, quit);
  EXPECT_EQ(log.find("[InterfaceScript] Quitting the application", quit + 1), std::string::npos);
}

}  // namespace
}  // namespace gorvak::test
