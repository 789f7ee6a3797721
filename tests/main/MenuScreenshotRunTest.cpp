// Pictures of the main menu and of mission select as a player reaches them
// (the splash, Return to skip the title show, the rating panel closed, play
// pressed): each shows a picture, not one colour, and the play button and
// mission 1's button stand out from what lies behind them.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "GameRun.h"
#include "ProfileWithMissions.h"
#include "TestTempDir.h"
#include "platform/render/Image.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

// Pictures are drawn at half the canvas's 1280 x 720, which is four times
// cheaper on a machine drawing without a graphics card.
constexpr int kMenuWidth = 640;
constexpr int kMenuHeight = 360;

// The mean colour of a square of the picture around a canvas point.
Color MeanAround(const Image& image, int canvasX, int canvasY, int half = 3) {
  const int x = canvasX * kMenuWidth / 1280;
  const int y = canvasY * kMenuHeight / 720;
  Color sum{0.0f, 0.0f, 0.0f, 0.0f};
  int count = 0;
  for (int dy = -half; dy <= half; ++dy) {
    for (int dx = -half; dx <= half; ++dx) {
      const Color c = image.At(x + dx, y + dy);
      sum.r += c.r;
      sum.g += c.g;
      sum.b += c.b;
      ++count;
    }
  }
  return Color{sum.r / count, sum.g / count, sum.b / count, 1.0f};
}

float Distance(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

struct PictureCase {
  const char* name;
  const char* script;
  int unlocked;
  int frames;  // once the camera has settled and the page is built
  // Canvas points: the button's centre and a point of what lies behind.
  int buttonX, buttonY, backdropX, backdropY;
};

class MenuScreenshotRunTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(MenuScreenshotRunTest, ThePictureShowsTheButtonOverTheScene) {
  const PictureCase& c = GetParam();
  const TestTempDir dir(std::string("menu-picture-") + c.name);
  const fs::path profile = dir.path() / "p";
  WriteProfileWithMissions(profile, c.unlocked);
  const fs::path picture = dir.path() / "menu.png";
  const RunResult run =
      RunGame({"--screenshot", picture.string(), "--frames", std::to_string(c.frames), "--resolution",
               std::to_string(kMenuWidth) + "x" + std::to_string(kMenuHeight), "--profile", profile.string(), "--input-script",
               std::string(GORVAK_TEST_DATA_DIR) + "/../interface/scripts/" + c.script},
              dir.path() / "stderr.txt");
  ASSERT_EQ(run.code, 0) << run.stderrText;
  const Image image = LoadImageFile(picture.string());
  ASSERT_EQ(image.width, kMenuWidth);
  ASSERT_EQ(image.height, kMenuHeight);
  std::set<std::tuple<int, int, int>> colours;
  for (int y = 0; y < image.height; y += 2) {
    for (int x = 0; x < image.width; x += 2) {
      const Color p = image.At(x, y);
      colours.insert({static_cast<int>(p.r * 16), static_cast<int>(p.g * 16), static_cast<int>(p.b * 16)});
    }
  }
  EXPECT_GT(colours.size(), 30u) << "not one colour";
  const Color button = MeanAround(image, c.buttonX, c.buttonY);
  const Color backdrop = MeanAround(image, c.backdropX, c.backdropY);
  EXPECT_GT(Distance(button, backdrop), 0.15f) << "button " << button.r << " " << button.g << " " << button.b
                                               << ", backdrop " << backdrop.r << " " << backdrop.g << " " << backdrop.b;
}

INSTANTIATE_TEST_SUITE_P(Pictures, MenuScreenshotRunTest,
                         ::testing::Values(
                             // Play at (0, -40) from the canvas centre; the scene above it.
                             PictureCase{"Menu", "to-menu.txt", 1, 330, 640, 400, 640, 300},
                             // Mission 1 at (-190, 164) from the centre; the street left of the page.
                             PictureCase{"MissionSelect", "to-mission-select.txt", 10, 480, 450, 196, 100, 360}),
                         [](const ::testing::TestParamInfo<PictureCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace gorvak::test
