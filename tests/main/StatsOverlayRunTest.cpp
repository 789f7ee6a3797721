// F3 in a window, as a player presses it: the game drawn off-screen with a
// timeline that taps F3, and without one. The overlay's corner of the
// picture holds light text only when F3 was pressed; the loader's plain
// dark background is there otherwise.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameRun.h"
#include "TestTempDir.h"
#include "platform/render/Image.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

// Pixels in the upper left corner bright enough to be the overlay's text.
int LightPixelsInCorner(const Image& picture) {
  int light = 0;
  for (int y = 0; y < 200 && y < picture.height; ++y) {
    for (int x = 0; x < 200 && x < picture.width; ++x) {
      const std::uint8_t* p = &picture.rgba[(std::size_t(y) * picture.width + x) * 4];
      if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++light;
    }
  }
  return light;
}

Image Shoot(const fs::path& dir, const std::string& name, const std::string& script) {
  std::vector<std::string> arguments = {"--frames",     "8",
                                        "--resolution", "640x360",
                                        "--screenshot", (dir / (name + ".png")).string(),
                                        "--profile",    (dir / name).string()};
  if (!script.empty()) {
    const fs::path file = dir / (name + ".txt");
    std::ofstream(file) << script;
    arguments.insert(arguments.end(), {"--input-script", file.string()});
  }
  GameRun run(arguments, dir / (name + ".err"));
  EXPECT_EQ(run.Wait(), 0) << run.Stderr();
  return LoadImageFile((dir / (name + ".png")).string());
}

TEST(StatsOverlayRunTest, F3ShowsTheFiguresOverThePictureAndAgainHidesThem) {
  const TestTempDir dir("stats-overlay-run");
  const Image plain = Shoot(dir.path(), "plain", "");
  const Image shown = Shoot(dir.path(), "shown", "2 key-down F3\n3 key-up F3\n");
  const Image hidden = Shoot(dir.path(), "hidden", "2 key-down F3\n3 key-up F3\n5 key-down F3\n6 key-up F3\n");
  EXPECT_EQ(LightPixelsInCorner(plain), 0);
  EXPECT_GT(LightPixelsInCorner(shown), 500) << "the overlay's text";
  EXPECT_EQ(LightPixelsInCorner(hidden), 0) << "a second F3 hides it";
}

}  // namespace
}  // namespace gorvak::test
