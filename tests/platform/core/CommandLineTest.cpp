#include <gtest/gtest.h>

#include "platform/app/CommandLine.h"

namespace gorvak::test {
namespace {

TEST(CommandLineTest, ParsesTheRunOptions) {
  const CommandLineResult r = ParseCommandLine(
      {"--headless", "--frames", "600", "--seed", "42", "--profile", "/tmp/p", "--log-level=warning"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 600);
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_TRUE(r.options.seedGiven);
  EXPECT_EQ(r.options.profileDir, "/tmp/p");
  EXPECT_EQ(r.options.logLevel, LogLevel::Warning);
}

TEST(CommandLineTest, RejectsWhatItCannotUse) {
  const struct {
    std::vector<std::string> arguments;
    const char* error;
  } cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--frames"}, "--frames needs a value (N)"},
      {{"--frames", "ten"}, "bad value for --frames: ten"},
      {{"--frames", "-3"}, "bad value for --frames: -3"},
      {{"--seconds", "1.5x"}, "bad value for --seconds: 1.5x"},
      {{"--log-level", "loud"}, "bad value for --log-level: loud"},
      {{"--headless=yes"}, "--headless takes no value"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error) << c.arguments[0];
  }
}

TEST(CommandLineTest, ViewSceneTakesOneSceneName) {
  const CommandLineResult r = ParseCommandLine({"--view-scene", "Game"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.viewScene, "Game");
  EXPECT_EQ(ParseCommandLine({"--view-scene="}).error, "bad value for --view-scene: ");
  EXPECT_EQ(ParseCommandLine({"--view-scene", "Game", "--view-figure", "Gorvak"}).error,
            "--view-figure and --view-scene each show a scene of their own: choose one");
}

TEST(CommandLineTest, SecondsAcceptAFraction) {
  const CommandLineResult r = ParseCommandLine({"--seconds", "2.5"});
  ASSERT_EQ(r.error, "");
  EXPECT_DOUBLE_EQ(r.options.seconds, 2.5);
}

}  // namespace
}  // namespace gorvak::test
