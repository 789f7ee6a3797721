#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "CityFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"

namespace gorvak::test {
namespace {

// Views of the city whose pictures are kept under tests/content/reference.
// Drawing faster (the order of groups, culling, shader variants) must not
// change what the player sees: each picture matches its reference within a
// small tolerance. The references were made with the renderer as it was
// before any of that; GORVAK_WRITE_REFERENCE=1 writes them anew (and fails,
// so a rewrite is never mistaken for a pass).
struct CityView {
  const char* name;
  const char* quality;
  glm::vec3 eye;
  glm::vec3 target;
};

constexpr CityView kViews[] = {
    {"square-simple", "Simple", {-38, 4.6f, -54}, {-20, 1.6f, -20}},
    {"downtown-simple", "Simple", {-20, 40, -290}, {0, 30, 0}},
    {"street-fastest", "Fastest", {-32, 4.6f, -60}, {-32, 1.6f, 20}},
};

// A channel may differ by this much (rounding in the software renderer);
// at most this share of pixels may differ by more (edges where two surfaces
// meet at the same depth).
constexpr float kChannelTolerance = 4.0f / 255.0f;
constexpr float kMaxDifferentShare = 0.002f;

float Difference(const Color& a, const Color& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

std::string ReferencePath(const CityView& view) {
  return std::string(GORVAK_TEST_DATA_DIR) + "/reference/city-" + view.name + ".png";
}

using CityReferencePictureTest = CityFixture;

TEST_F(CityReferencePictureTest, EveryViewMatchesItsReferencePicture) {
  StartEngine(true, 320, 180);
  ASSERT_TRUE(engine->GetSystem<Renderer>()->hasGpu()) << "no OpenGL context through the off-screen driver";
  ScreenCapture* capture = engine->GetSystem<ScreenCapture>();
  capture->SetKeepFrames(true);
  RenderSettings::Reset();
  LoadScene("Game");
  GameObject* eye = world().CreateObject("Eye");
  Camera* camera = eye->AddComponent<Camera>();
  camera->farClipPlane = 1000.0f;
  const bool write = std::getenv("GORVAK_WRITE_REFERENCE") != nullptr;
  for (const CityView& view : kViews) {
    SCOPED_TRACE(view.name);
    ASSERT_TRUE(QualitySettings::SetQualityLevel(QualitySettings::Find(view.quality)));
    eye->transform().SetPosition(view.eye);
    eye->transform().LookAt(view.target);
    engine->Step();
    engine->Step();  // the shadow map and buffers of the level are made on the first frame
    const Image frame = capture->lastFrame();
    ASSERT_FALSE(frame.empty());
    if (write) {
      std::string error;
      ASSERT_TRUE(SavePng(frame, ReferencePath(view), error)) << error;
      ADD_FAILURE() << "wrote " << ReferencePath(view);
      continue;
    }
    const Image reference = LoadImageFile(ReferencePath(view));
    ASSERT_EQ(reference.width, frame.width);
    ASSERT_EQ(reference.height, frame.height);
    int different = 0;
    float worst = 0.0f;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        const float d = Difference(frame.At(x, y), reference.At(x, y));
        worst = std::max(worst, d);
        if (d > kChannelTolerance) ++different;
      }
    }
    const float share = static_cast<float>(different) / static_cast<float>(frame.width * frame.height);
    EXPECT_LE(share, kMaxDifferentShare) << different << " pixels differ, by up to " << worst * 255.0f << " of 255";
  }
  QualitySettings::SetQualityLevel(QualitySettings::kDefaultLevel);
}

}  // namespace
}  // namespace gorvak::test
