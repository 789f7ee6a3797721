// Two games started on one profile, as a player might by double-clicking
// twice: the second says so and leaves, the store stays readable.

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameRun.h"
#include "TestTempDir.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

std::string FirstLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

TEST(ProfileLockRunTest, ASecondGameOnTheProfileSaysWhoHoldsItAndExitsOne) {
  const TestTempDir dir("profile-lock-run");
  const fs::path profile = dir.path() / "profile";
  const std::vector<std::string> longRun = {"--headless", "--frames", "100000000", "--profile", profile.string()};
  const std::vector<std::string> shortRun = {"--headless", "--frames", "30", "--profile", profile.string()};

  GameRun first(longRun, dir.path() / "first.txt");
  // The first game has the profile once the lock file names it, and is
  // playing once it has stored its first save.
  const std::string firstPid = std::to_string(first.pid());
  const auto playing = [&] {
    return FirstLine(profile / "gorvak.lock") == firstPid && fs::exists(profile / "store.json");
  };
  for (int wait = 0; wait < 3000 && !playing(); ++wait) ::usleep(10000);
  ASSERT_TRUE(playing()) << first.Stderr();

  const RunResult second = RunGame(shortRun, dir.path() / "second.txt");
  EXPECT_EQ(second.code, 1);
  EXPECT_NE(second.stderrText.find("gorvak: the profile " + profile.string() + " is in use by another game (process " +
                                   firstPid + "); this game quits and leaves the profile alone."),
            std::string::npos)
      << second.stderrText;
  // It did not touch the first game's log.
  EXPECT_NE(FirstLine(profile / "gorvak.log").find("[Main] Gorvak"), std::string::npos);

  first.Kill();
  first.Wait();
  // Killed in the middle of its run, the first game left a store the next
  // game reads, and the profile is free again.
  const RunResult third = RunGame(shortRun, dir.path() / "third.txt");
  EXPECT_EQ(third.code, 0) << third.stderrText;
  EXPECT_EQ(third.stderrText.find("could not be read"), std::string::npos) << third.stderrText;
  EXPECT_EQ(third.stderrText.find("[UserData] Loading: failed."), std::string::npos)
      << "the first game's save is there: " << third.stderrText;
}

}  // namespace
}  // namespace gorvak::test
