/*
 * Feeds argument lists to ParseCommandLine and checks the options or the error text that comes
 * back. An empty error means the whole line was accepted, so tests that read options assert that
 * first. Refused lines are compared with the complete message, and the help text is searched for
 * what it must show or leave out.
 */
#include <gtest/gtest.h>

#include "platform/app/CommandLine.h"

namespace gorvak::test {
namespace {

TEST(CommandLineTest, ParsesTheRunOptions) {
  // The log level is written with an equals sign and the others with a space, so both ways of
  // giving a value are covered in one line.
  const CommandLineResult r = ParseCommandLine(
      {"--headless", "--frames", "600", "--seed", "42", "--profile", "/tmp/p", "--log-level=warning"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 600);
  EXPECT_EQ(r.options.seed, 42u);
  // A separate flag tells a seed that was asked for from one that was not, which the number alone
  // could not do.
  EXPECT_TRUE(r.options.seedGiven);
  EXPECT_EQ(r.options.profileDir, "/tmp/p");
  EXPECT_EQ(r.options.logLevel, LogLevel::Warning);
}

TEST(CommandLineTest, RejectsWhatItCannotUse) {
  // Each row pairs a list of arguments with the exact message expected, so a change of wording in
  // the parser has to be made here too.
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
      {{"--resolution", "800"}, "bad value for --resolution: 800"},
      {{"--resolution", "0x600"}, "bad value for --resolution: 0x600"},
      {{"--resolution", "800x"}, "bad value for --resolution: 800x"},
      {{"--resolution", "800x-6"}, "bad value for --resolution: 800x-6"},
      {{"--resolution", "20000x600"}, "bad value for --resolution: 20000x600"},
      {{"--quality="}, "bad value for --quality: "},
      {{"--windowed", "--fullscreen"}, "--windowed and --fullscreen ask for opposite modes: choose one"},
      {{"--replay", "r.txt", "--input-script", "s.txt"},
       "--replay plays the recorded input and cannot take --input-script too"},
      {{"--replay", "r.txt", "--record", "r.txt"},
       "--replay and --record name the same file: the recording would overwrite what it plays"},
  };
  // The first argument labels a failure, so every row needs at least one argument.
  for (const auto& c : cases) {
    EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error) << c.arguments[0];
  }
}

TEST(CommandLineTest, ViewSceneTakesOneSceneName) {
  const CommandLineResult r = ParseCommandLine({"--view-scene", "Game"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.viewScene, "Game");
  // An equals sign with nothing after it counts as a value that was given but is empty, so it is
  // called bad and not missing.
  EXPECT_EQ(ParseCommandLine({"--view-scene="}).error, "bad value for --view-scene: ");
  EXPECT_EQ(ParseCommandLine({"--view-scene", "Game", "--view-figure", "Gorvak"}).error,
            "--view-figure, --view-scene and --view-prefab each show a scene of their own: choose one");
}

TEST(CommandLineTest, ViewPrefabTakesOneTemplatePathAndNoOtherViewer) {
  const CommandLineResult r = ParseCommandLine({"--view-prefab", "Effects/ExplosionDeluxe_Prefab"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.viewPrefab, "Effects/ExplosionDeluxe_Prefab");
  // With no argument following, the message names the kind of value wanted, the same PATH that the
  // help shows.
  EXPECT_EQ(ParseCommandLine({"--view-prefab"}).error, "--view-prefab needs a value (PATH)");
  EXPECT_EQ(ParseCommandLine({"--view-prefab", "Weapons/Rpg_Prefab", "--view-scene", "Game"}).error,
            "--view-figure, --view-scene and --view-prefab each show a scene of their own: choose one");
  EXPECT_NE(CommandLineHelp().find("--view-prefab PATH"), std::string::npos);
}

TEST(CommandLineTest, TheWindowQualityAndLanguageOverridesForOneRun) {
  const CommandLineResult r = ParseCommandLine(
      {"--fullscreen", "--resolution", "1920x1080", "--quality", "Fastest", "--language=English (US)"});
  ASSERT_EQ(r.error, "");
  // The mode is an optional, so this fails both when it is unset and when it holds false.
  EXPECT_EQ(r.options.fullScreen, true);
  EXPECT_EQ(r.options.width, 1920);
  EXPECT_EQ(r.options.height, 1080);
  EXPECT_EQ(r.options.quality, "Fastest");
  EXPECT_EQ(r.options.language, "English (US)");
  // An explicit false differs from the unset mode checked next: the first asks for a window, the
  // second asks for nothing.
  EXPECT_EQ(ParseCommandLine({"--windowed"}).options.fullScreen, false);
  EXPECT_FALSE(ParseCommandLine({}).options.fullScreen.has_value()) << "the stored mode unless asked";
}

TEST(CommandLineTest, TheDevelopersCrashSwitchParsesButIsNotInTheHelp) {
  EXPECT_TRUE(ParseCommandLine({"--debug-crash"}).options.debugCrash);
  // The search has to come back with npos, which means the switch appears nowhere in the help.
  EXPECT_EQ(CommandLineHelp().find("--debug-crash"), std::string::npos);
  EXPECT_NE(CommandLineHelp().find("--resolution WxH"), std::string::npos);
}

TEST(CommandLineTest, SecondsAcceptAFraction) {
  const CommandLineResult r = ParseCommandLine({"--seconds", "2.5"});
  ASSERT_EQ(r.error, "");
  // 2.5 has an exact binary form, so no rounding in the parse can excuse a difference.
  EXPECT_DOUBLE_EQ(r.options.seconds, 2.5);
}

}  // namespace
}  // namespace gorvak::test
