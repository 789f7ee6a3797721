// The settings as a player meets them, run after run on one profile: the
// choices of one run are there in the next, a key bound in the settings
// drives the hero in a mission, and a window made 1024 x 768 in the
// settings draws a picture of that size.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "TestTempDir.h"
#include "platform/render/Image.h"
#include "support/RunOutput.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

// Drives the settings screen with input scripts and looks for the effect in what the game leaves
// behind: a state file, the bindings file or a screenshot. The first two tests start the game
// again on the same profile folder, so a choice has to pass through the disk to be seen. The last
// one needs a single run, because it checks the window while that run is still going.
TEST(SettingsRun, TheChoicesOfOneRunAreThereInTheNext) {
  const TestTempDir dir("settings-run");
  const fs::path profile = dir.path() / "p";
  const RunResult first = RunGame(
      {"--headless", "--profile", profile.string(), "--frames", "600", "--input-script", InterfaceScript("settings.txt")},
      dir.path() / "first.txt");
  ASSERT_EQ(first.code, 0) << first.stderrText;
  const fs::path state = dir.path() / "s.json";
  // No input script this time: the expected values have to come from what the profile holds, not
  // from clicks repeated in this run.
  const RunResult second =
      RunGame({"--headless", "--profile", profile.string(), "--frames", "30", "--state-out", state.string()},
              dir.path() / "second.txt");
  ASSERT_EQ(second.code, 0) << second.stderrText;
  const nlohmann::json settings = ReadState(state)["settings"];
  // EXPECT_DOUBLE_EQ allows only a few units in the last place, so 0.3 has to be written as a
  // short decimal. A float widened to double, about 0.300000012, would fail.
  EXPECT_DOUBLE_EQ(settings["MusicVolume"].get<double>(), 0.3);
  EXPECT_EQ(settings["FullScreen"], false);
  EXPECT_EQ(settings["FullScreenWidth"], 1024);
  EXPECT_EQ(settings["FullScreenHeight"], 768);
  EXPECT_EQ(settings["window"]["width"], 1024);
  EXPECT_EQ(settings["window"]["height"], 768);
  EXPECT_EQ(settings["muteAllSound"], false);
}

TEST(SettingsRun, AKeyBoundInTheSettingsMakesTheHeroJumpInAMission) {
  const TestTempDir dir("rebind-run");
  const fs::path profile = dir.path() / "p";
  const RunResult bind = RunGame(
      {"--headless", "--profile", profile.string(), "--frames", "600", "--input-script", InterfaceScript("rebind-jump.txt")},
      dir.path() / "bind.txt");
  ASSERT_EQ(bind.code, 0) << bind.stderrText;
  // The newline in the searched text ends the key's name, so a longer name beginning with J does
  // not match.
  EXPECT_NE(ReadTestFile(profile / "Bindings.txt").find("\"Jump\" key J\n"), std::string::npos);
  // Mission 1 hands the hero its input 7 s in; a press at 10 s.
  const auto heroAfter = [&](const char* key) {
    // The key is part of the file names, so the second call does not overwrite the script, state
    // or log of the first. Both calls use the profile with the new binding.
    const fs::path script = dir.path() / (std::string("jump-") + key + ".txt");
    // At 60 frames a second, frame 600 is the 10 s mark. The key is held for 6 frames and the run
    // stops at frame 615, a quarter of a second after the press, so that the state catches the
    // hero still in the air.
    std::ofstream(script) << "600 key-down " << key << "\n606 key-up " << key << "\n";
    const fs::path state = dir.path() / (std::string("s-") + key + ".json");
    const RunResult run = RunGame({"--headless", "--profile", profile.string(), "--mission", "1", "--frames", "615",
                                   "--input-script", script.string(), "--state-out", state.string()},
                                  dir.path() / (std::string("run-") + key + ".txt"));
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a lambda that returns one.
    EXPECT_EQ(run.code, 0) << run.stderrText;
    return ReadState(state)["hero"];
  };
  const nlohmann::json jumped = heroAfter("J");
  const nlohmann::json stayed = heroAfter("Space");
  EXPECT_EQ(jumped["grounded"], false);
  // The run with the old key serves as the measure of the ground, so the test needs no fixed
  // height for the mission's starting place.
  EXPECT_GT(jumped["position"][1].get<double>(), stayed["position"][1].get<double>() + 1.0);
  EXPECT_EQ(stayed["grounded"], true) << "Space no longer jumps";
}

TEST(SettingsRun, APictureAfterChoosing1024x768InAWindowIsThatSize) {
  const TestTempDir dir("settings-picture");
  const fs::path picture = dir.path() / "settings.png";
  const fs::path script = dir.path() / "to-settings.txt";
  // The clicks go by button name and are spaced out to let the screens between them come up. The
  // last falls at frame 420 of 440, which leaves 20 frames for the new size to take effect.
  std::ofstream(script) << "200 key-down Return\n201 key-up Return\n240 click \"RateCloseButton\"\n"
                           "300 click \"SettingsButton\"\n420 click \"FullscreenResolution0Button\"\n";
  const RunResult run = RunGame({"--screenshot", picture.string(), "--frames", "440", "--profile",
                                 (dir.path() / "p").string(), "--input-script", script.string()},
                                dir.path() / "stderr.txt");
  ASSERT_EQ(run.code, 0) << run.stderrText;
  const Image image = LoadImageFile(picture.string());
  EXPECT_EQ(image.width, 1024);
  EXPECT_EQ(image.height, 768);
}

}  // namespace
}  // namespace gorvak::test
