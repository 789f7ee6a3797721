/*
 * Checks the process-wide window settings and the choice of a full-screen mode, both without a
 * window and with one under SDL's off-screen driver. Application keeps its state in statics that
 * outlive an Engine, so tests that change it call Reset before and after. Settings are written
 * through Application and read back from it, with no frame stepped in between.
 */
#include <cstdlib>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/Engine.h"

namespace gorvak {
namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override { Application::Reset(); }
  void TearDown() override { Application::Reset(); }
};

TEST_F(ApplicationTest, AHeadlessRunKeepsTheWindowSettings) {
  Engine engine{EngineSettings{}};
  Application::SetResolution(1024, 600, true);
  EXPECT_EQ(Application::resolution(), (Resolution{1024, 600}));
  EXPECT_TRUE(Application::fullScreen());
  // One zero side is enough to refuse the size: 600 is not taken on its own, and 1024 x 600 stays.
  Application::SetResolution(0, 600, false);
  EXPECT_EQ(Application::resolution(), (Resolution{1024, 600})) << "a size of nothing is refused";
  Application::SetCursorLocked(true);
  Application::SetCursorVisible(false);
  EXPECT_TRUE(Application::cursorLocked());
  EXPECT_FALSE(Application::cursorVisible());
  EXPECT_TRUE(Application::isFocused());
  EXPECT_TRUE(Application::resolutions().empty());
  Application::SetTargetFrameRate(30);
  EXPECT_EQ(Application::targetFrameRate(), 30);
}

TEST_F(ApplicationTest, AWindowChangesSizeAndGoesFullScreen) {
  // SDL reads the driver's name when its video starts, so this must come before the Engine is
  // built.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  EngineSettings settings;
  settings.headless = false;
  settings.width = 320;
  settings.height = 200;
  Engine engine(settings);
  EXPECT_EQ(Application::resolution(), (Resolution{320, 200}));
  EXPECT_FALSE(Application::fullScreen());
  Application::SetResolution(400, 300, false);
  EXPECT_EQ(Application::resolution(), (Resolution{400, 300}));
  Application::SetFullScreen(true);
  EXPECT_TRUE(Application::fullScreen());
  Application::SetFullScreen(false);
  EXPECT_FALSE(Application::fullScreen());
}

}  // namespace
}  // namespace gorvak

namespace gorvak {
namespace {

struct ModeCase {
  const char* name;
  std::vector<Resolution> modes;
  Resolution size;
  // Empty when no mode is both as wide and as high as the size.
  std::optional<Resolution> mode;
};

TEST(DisplayModeTest, FullScreenTakesTheModeOfTheSizeElseTheNearestLarger) {
  const std::vector<Resolution> modes = {{1920, 1080}, {1680, 1050}, {1280, 1024}, {1280, 720}, {800, 600}};
  // Both sides must fit. For 1024 x 768, 1280 x 720 is too low and 800 x 600 too narrow, which
  // leaves 1280 x 1024 as the smallest. For 2000 x 600 the height fits everywhere, but the widest
  // mode has only 1920.
  const ModeCase cases[] = {
      {"the mode itself", modes, {1280, 720}, Resolution{1280, 720}},
      {"1024 x 768 takes the smallest mode holding it", modes, {1024, 768}, Resolution{1280, 1024}},
      {"1366 x 768 takes 1680 x 1050", modes, {1366, 768}, Resolution{1680, 1050}},
      {"larger than every mode: none", modes, {2560, 1440}, std::nullopt},
      {"wider than every mode: none", modes, {2000, 600}, std::nullopt},
      {"no modes: none", {}, {1024, 768}, std::nullopt},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Application::NearestModeAtLeast(c.modes, c.size), c.mode);
  }
}

TEST(DisplayModeTest, HeadlessEverySizeIsOffered) {
  // A plain TEST has no fixture to reset the statics, so this test does it itself at both ends.
  Application::Reset();
  Engine engine{EngineSettings{}};
  EXPECT_EQ(Application::DisplayModeFor({1920, 1080}), (Resolution{1920, 1080}));
  Application::SetResolution(1024, 768, false);
  EXPECT_EQ(Application::resolution(), (Resolution{1024, 768}));
  EXPECT_FALSE(Application::fullScreen());
  Application::Reset();
}

}  // namespace
}  // namespace gorvak
