// The template viewer run as an artist runs it: a picture of an explosion
// that shows something, and a clear failure for a template that is not there.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "GameRun.h"
#include "TestTempDir.h"
#include "platform/render/Image.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

// Runs the built game with --view-prefab and judges it from outside, by its exit code, its stderr
// and, in the last test, the picture it saves. A temporary folder per test holds the profile, the
// captured stderr and whatever else the run needs, so the tests share no state. The two failure
// tests are headless and short; the picture test draws.
TEST(PrefabViewerRunTest, AMissingTemplateEndsTheRunWithCodeOneAndItsName) {
  const TestTempDir dir("prefab-viewer-missing");
  const RunResult run = RunGame({"--profile", (dir.path() / "profile").string(), "--headless", "--frames", "5",
                                 "--view-prefab", "Effects/NoSuchThing_Prefab"},
                                dir.path() / "stderr.txt");
  EXPECT_EQ(run.code, 1) << run.stderrText;
  EXPECT_NE(run.stderrText.find("[PrefabViewer] No template Prefabs/Effects/NoSuchThing_Prefab"), std::string::npos)
      << run.stderrText;
}

TEST(PrefabViewerRunTest, ABrokenTemplateEndsTheRunWithCodeOneAndItsMistake) {
  const TestTempDir dir("prefab-viewer-broken");
  const fs::path assets = dir.path() / "assets";
  fs::copy(GORVAK_DEFAULT_ASSETS_DIR, assets, fs::copy_options::recursive);
  // Damages the copy, not the shipped assets: appending keeps the template's own text, and the
  // leading newline puts the unclosed block on a line of its own. The unnamed stream closes at the
  // semicolon, so the text is on disk before the game starts.
  std::ofstream(assets / "Prefabs/Weapons/Rpg_Prefab.prefab", std::ios::binary | std::ios::app) << "\nobject Stray {\n";
  const RunResult run = RunGame({"--profile", (dir.path() / "profile").string(), "--assets", assets.string(),
                                 "--headless", "--frames", "5", "--view-prefab", "Weapons/Rpg_Prefab"},
                                dir.path() / "stderr.txt");
  EXPECT_EQ(run.code, 1) << run.stderrText;
  EXPECT_NE(run.stderrText.find("Prefabs/Weapons/Rpg_Prefab.prefab:"), std::string::npos) << run.stderrText;
  EXPECT_NE(run.stderrText.find("[PrefabViewer] The template Prefabs/Weapons/Rpg_Prefab does not load"),
            std::string::npos)
      << run.stderrText;
}

TEST(PrefabViewerRunTest, APictureOfTheDeluxeExplosionShowsTheFireball) {
  const TestTempDir dir("prefab-viewer-picture");
  const fs::path picture = dir.path() / "x.png";
  const RunResult run = RunGame({"--profile", (dir.path() / "profile").string(), "--view-prefab",
                                 "Effects/ExplosionDeluxe_Prefab", "--frames", "20", "--screenshot", picture.string()},
                                dir.path() / "stderr.txt");
  ASSERT_EQ(run.code, 0) << run.stderrText;
  const Image image = LoadImageFile(picture.string());
  ASSERT_GT(image.width, 0);
  std::set<std::tuple<int, int, int>> colours;
  int fiery = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Color c = image.At(x, y);
      // Cutting each channel to sixteenths makes near shades count as one: 0.50 and 0.55 both give
      // 8. A faint gradient therefore adds few entries to the set.
      colours.insert({static_cast<int>(c.r * 16), static_cast<int>(c.g * 16), static_cast<int>(c.b * 16)});
      // Bright and warm, or white-hot: red over green over blue.
      if (c.r > 0.75f && c.r >= c.g && c.g >= c.b) ++fiery;
    }
  }
  EXPECT_GT(colours.size(), 20u) << "not one colour";
  // One pixel in fifty, or 2 percent, whatever the picture's size: 100 x 100 pixels need more than
  // 200 fiery ones.
  EXPECT_GT(fiery, image.width * image.height / 50) << "a fireball, not a grey blob";
}

}  // namespace
}  // namespace gorvak::test
