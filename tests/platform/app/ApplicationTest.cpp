#include <cstdlib>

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
