// The real game in an off-screen window, told to end the way a desktop
// ends a session (SIGTERM, which arrives as the window being closed): the
// game's quit handler runs before the process exits.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "TestTempDir.h"

namespace gorvak {
namespace {

using test::ReadTestFile;

// Waits until the log holds the line; a generous bound, so a slow machine
// only makes the test slower. False if the game never got there.
bool WaitForLine(const std::filesystem::path& log, const std::string& line) {
  constexpr int kTries = 1200;  // 10 ms apart: at most two minutes
  for (int i = 0; i < kTries; ++i) {
    if (ReadTestFile(log).find(line) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(QuitTest, ClosingTheWindowRunsTheGamesQuitHandlerBeforeTheProcessExits) {
  test::TestTempDir dir("quit");
  const std::filesystem::path profile = dir.path() / "profile";
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    const std::string profileArg = profile.string();
    execl(GORVAK_BINARY, GORVAK_BINARY, "--profile", profileArg.c_str(), "--log-level", "info",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  const std::filesystem::path log = profile / "gorvak.log";
  const bool started = WaitForLine(log, "[WindowPlacement] The window:");
  kill(game, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(game, &status, 0), game);
  ASSERT_TRUE(started) << ReadTestFile(log);
  ASSERT_TRUE(WIFEXITED(status)) << "the game must end on its own, not by the signal";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string text = ReadTestFile(log);
  const std::size_t closed = text.find("[Engine] The window was closed");
  const std::size_t handler = text.find("[BeforeQuit] Quitting: nothing changed that is not stored yet");
  const std::size_t quit = text.find("[Main] Quit with code 0");
  ASSERT_NE(closed, std::string::npos) << text;
  ASSERT_NE(handler, std::string::npos) << text;
  ASSERT_NE(quit, std::string::npos) << text;
  EXPECT_LT(closed, handler);
  EXPECT_LT(handler, quit);
}

}  // namespace
}  // namespace gorvak
