#include <string>

#include "CityFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"

namespace gorvak::test {
namespace {

using CityPictureTest = CityFixture;

bool LooksLikeSky(const Color& c) { return c.b > c.r + 0.08f && c.b > 0.55f; }

// The share of sky-coloured pixels in the rows from top to bottom (shares of
// the height, from the top).
float SkyShare(const Image& frame, float top, float bottom) {
  int sky = 0, all = 0;
  for (int y = static_cast<int>(top * frame.height); y < static_cast<int>(bottom * frame.height); ++y) {
    for (int x = 0; x < frame.width; ++x, ++all) sky += LooksLikeSky(frame.At(x, y)) ? 1 : 0;
  }
  return all ? static_cast<float>(sky) / static_cast<float>(all) : 0.0f;
}

TEST_F(CityPictureTest, AViewOverTheCityShowsBuildingsAgainstTheSky) {
  StartEngine(true);
  ASSERT_TRUE(engine->GetSystem<Renderer>()->hasGpu()) << "no OpenGL context through the off-screen driver";
  ScreenCapture* capture = engine->GetSystem<ScreenCapture>();
  capture->SetKeepFrames(true);
  LoadScene("Game");
  GameObject* eye = world().CreateObject("Eye");
  eye->transform().SetPosition({-20, 40, -290});
  eye->transform().LookAt({0, 50, 0});
  eye->AddComponent<Camera>()->farClipPlane = 1500.0f;

  engine->Step();
  const Image withBuildings = capture->lastFrame();
  ASSERT_FALSE(withBuildings.empty());
  const int drawCalls = engine->GetSystem<Renderer>()->stats().drawCalls;
  world().Find("Buildings")->SetActive(false);
  engine->Step();
  const Image withoutBuildings = capture->lastFrame();

  EXPECT_GT(SkyShare(withBuildings, 0.0f, 0.08f), 0.9f) << "the top of the picture is sky";
  // Above the horizon: open sky without the buildings, a skyline with them.
  const float skyWith = SkyShare(withBuildings, 0.15f, 0.5f);
  const float skyWithout = SkyShare(withoutBuildings, 0.15f, 0.5f);
  EXPECT_GT(skyWithout, 0.95f) << "without buildings the sky reaches down to the horizon";
  EXPECT_LT(skyWith, skyWithout - 0.1f) << "buildings stand against the sky";
  EXPECT_GT(skyWith, 0.5f) << "and do not hide it";
  // Same-looking objects are drawn together: the whole city is a handful of
  // calls, not one per building or lamp.
  EXPECT_LE(drawCalls, 32);
  EXPECT_GT(drawCalls, 0);
}

}  // namespace
}  // namespace gorvak::test
