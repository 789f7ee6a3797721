/*
 * Renders one real frame of the hero to an image file and measures the figure in its pixels. The
 * engine is opened with a window, the renderer and the capture are added as systems, and the
 * picture is requested only after some frames have run. The picture is then read back, and its
 * first and last lit rows are turned into metres.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "TestTempDir.h"
#include "platform/animation/Animator.h"
#include "platform/animation/FigureBuilder.h"
#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/core/Time.h"

namespace gorvak::test {
namespace {

// The hero in its idle pose, seen from the side by an orthographic camera
// through SDL's off-screen driver and the software OpenGL renderer.
TEST(FigureScreenshotTest, TheIdleHeroStandsOnTheGroundAtItsHeight) {
  constexpr int kWidth = 120;
  constexpr int kHeight = 250;
  constexpr float kPixelsPerMetre = 100.0f;  // 2.5 m of view over 250 pixels
  // Has to be set before the engine opens its window, since SDL reads the variable when its video
  // starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  EngineSettings settings;
  settings.headless = false;
  settings.width = kWidth;
  settings.height = kHeight;
  Engine engine(settings);
  Renderer& renderer = engine.AddSystem(std::make_unique<Renderer>(engine.window()));
  ASSERT_TRUE(renderer.hasGpu()) << "no OpenGL context through the off-screen driver";
  ScreenCapture& capture = engine.AddSystem(std::make_unique<ScreenCapture>(engine.window()));

  World& world = engine.world();
  LoadFigure(world, "Gorvak");
  GameObject* sun = world.CreateObject("Sun");
  sun->AddComponent<Light>();
  sun->transform().SetEulerAngles({30.0f, -90.0f, 0.0f});
  GameObject* eye = world.CreateObject("Camera");
  eye->transform().SetPosition({5.0f, 1.0f, 0.0f});
  eye->transform().LookAt({0.0f, 1.0f, 0.0f});
  Camera* camera = eye->AddComponent<Camera>();
  camera->orthographic = true;
  // Half the height of the view, so 2.5 m in all. With the eye at 1 m the top edge is at 2.25 m,
  // which puts the ground on row 225.
  camera->orthographicSize = 1.25f;  // ground level 225 pixels down
  camera->clearFlags = CameraClear::SolidColor;
  camera->backgroundColor = Color(0.0f, 0.0f, 0.0f, 1.0f);

  const TestTempDir folder("idle-hero");
  const std::string shot = (folder.path() / "idle-hero.png").string();
  for (int frame = 0; frame < 30; ++frame) engine.Step();
  capture.RequestScreenshot(shot, Time::frameCount() + 1);
  // Ends as soon as the picture is taken, and after two frames at most, so a capture that never
  // completes fails below instead of hanging.
  for (int frame = 0; frame < 2 && capture.screenshotPending(); ++frame) engine.Step();
  ASSERT_EQ(capture.screenshotError(), "");
  const Image image = LoadImageFile(shot);
  ASSERT_EQ(image.width, kWidth);

  int top = -1, bottom = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Color c = image.At(x, y);
      // The background is pure black, so anything clearly brighter belongs to the figure.
      if (c.r + c.g + c.b < 0.05f) continue;
      if (top < 0) top = y;
      bottom = y;
    }
  }
  ASSERT_GE(top, 0) << "the figure is drawn";
  const float groundRow = 2.25f * kPixelsPerMetre;
  EXPECT_NEAR(bottom + 1, groundRow, 2.0f) << "the feet rest on the ground";
  // Both rows are part of the figure, hence the + 1: rows 40 to 224 make 185 pixels, or 1.85 m.
  EXPECT_NEAR((bottom + 1 - top) / kPixelsPerMetre, 1.85f, 0.03f) << "the hero is 1.85 m tall";
}

}  // namespace
}  // namespace gorvak::test
