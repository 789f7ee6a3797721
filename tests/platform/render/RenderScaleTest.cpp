#include <vector>

#include "RenderFixture.h"
#include "platform/app/HostServices.h"
#include "platform/render/RenderScale.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace gorvak::testing {
namespace {

constexpr double kSlowFrame = RenderScale::kBudgetSeconds * 1.5;
constexpr double kFastFrame = RenderScale::kBudgetSeconds * 0.5;
constexpr double kOnBudget = RenderScale::kBudgetSeconds;

float Feed(RenderScale& scale, double frameSeconds, int frames) {
  float share = scale.current();
  for (int i = 0; i < frames; ++i) share = scale.Record(frameSeconds);
  return share;
}

struct ScaleCase {
  const char* what;
  float setting;
  bool software;
  std::vector<std::pair<double, int>> frames;  // frame time, how many
  float expected;
};

TEST(RenderScale, FollowsTheSettingAndTheFrameTimes) {
  const int window = static_cast<int>(RenderScale::kWindow);
  const std::vector<ScaleCase> cases = {
      {"a fixed share is kept however slow", 0.7f, true, {{kSlowFrame, window * 4}}, 0.7f},
      {"a share below the smallest is raised to it", 0.2f, true, {}, RenderScale::kSmallest},
      {"a share above one is full size", 3.0f, true, {}, 1.0f},
      {"automatic on a card stays at full size", RenderScale::kAutomatic, false, {{kSlowFrame, window * 4}}, 1.0f},
      {"automatic starts at full size", RenderScale::kAutomatic, true, {}, 1.0f},
      {"one slow stretch lowers one step", RenderScale::kAutomatic, true, {{kSlowFrame, window}}, 0.9f},
      {"a few slow frames among fast ones change nothing",
       RenderScale::kAutomatic,
       true,
       {{kSlowFrame, window / 3}, {kOnBudget, window - window / 3}},
       1.0f},
      {"slow frames go on down to the smallest",
       RenderScale::kAutomatic,
       true,
       {{kSlowFrame, window * 20}},
       RenderScale::kSmallest},
      {"frames on budget keep the share",
       RenderScale::kAutomatic,
       true,
       {{kSlowFrame, window * 2}, {kOnBudget, window * 5}},
       0.8f},
      {"time to spare raises it again",
       RenderScale::kAutomatic,
       true,
       {{kSlowFrame, window * 3}, {kFastFrame, window * 2}},
       0.9f},
      {"never above full size", RenderScale::kAutomatic, true, {{kFastFrame, window * 5}}, 1.0f},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.what);
    RenderScale scale;
    scale.SetMayLower(c.software);
    scale.SetSetting(c.setting);
    for (const auto& [seconds, count] : c.frames) Feed(scale, seconds, count);
    EXPECT_NEAR(scale.current(), c.expected, 1e-4f);
  }
}

TEST(RenderScale, ANewSettingStartsAgainFromFullSize) {
  RenderScale scale;
  scale.SetMayLower(true);
  Feed(scale, kSlowFrame, static_cast<int>(RenderScale::kWindow) * 3);
  ASSERT_LT(scale.current(), 1.0f);
  scale.SetSetting(RenderScale::kAutomatic);
  EXPECT_FLOAT_EQ(scale.current(), 1.0f);
}

// The 3D view drawn at half size is stretched over the whole window, and the
// interface still draws at the window's full size: a one-pixel line of the
// interface stays one pixel wide and where it was placed.
// The fixture's engine again, now with every host service: the interface's
// too, which draws after the renderer.
class RenderScaleScreenTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    engine_.reset();
    EngineSettings settings;
    settings.headless = false;
    settings.width = kWidth;
    settings.height = kHeight;
    engine_ = std::make_unique<Engine>(settings);
    AddHostServices(*engine_);
    renderer_ = engine_->GetSystem<Renderer>();
    capture_ = engine_->GetSystem<ScreenCapture>();
    ASSERT_TRUE(renderer_->hasGpu()) << "no OpenGL context through the off-screen driver";
    capture_->SetKeepFrames(true);
  }
};

TEST_F(RenderScaleScreenTest, TheInterfaceKeepsTheFullResolution) {
  Camera* camera = MakeCamera({0, 0, -5}, {0, 0, 0});
  camera->backgroundColor = Color(0.0f, 0.0f, 0.4f, 1.0f);
  MakeShape(PrimitiveType::Box, {0, 0, 0}, Color(1.0f, 0.0f, 0.0f, 1.0f), 0, false, 2.0f);
  GameObject* root = world().CreateObject("Canvas");
  root->AddComponent<Canvas>()->matchWidthOrHeight = 0.0f;
  root->AddComponent<RectTransform>();
  // The canvas is laid out 1280 units wide: at 160 pixels one pixel is 8
  // units. The line covers exactly the column of pixel 101, top to bottom.
  const float unitsPerPixel = 1280.0f / kWidth;
  const float canvasHeight = kHeight * unitsPerPixel;
  GameObject* line = world().CreateObject("Line", root);
  line->AddComponent<RectTransform>()->Place(glm::vec2(0.0f), glm::vec2(101.5f * unitsPerPixel, canvasHeight / 2),
                                             glm::vec2(unitsPerPixel, canvasHeight));
  line->AddComponent<UiImage>()->SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));

  QualitySettings::SetRenderScale(0.5f);
  engine_->Step();
  engine_->Step();
  QualitySettings::SetRenderScale(1.0f);
  EXPECT_FLOAT_EQ(renderer_->stats().renderScale, 0.5f) << "the 3D view was drawn at half size";
  const Image frame = capture_->lastFrame();
  ASSERT_EQ(frame.width, kWidth);
  ASSERT_EQ(frame.height, kHeight);
  // The 3D view fills the window: the red box in the middle, the background
  // at the corners.
  EXPECT_GT(frame.At(kWidth / 2 - 10, kHeight / 2).r, 0.9f);
  EXPECT_GT(frame.At(2, 2).b, 0.3f);
  EXPECT_GT(frame.At(kWidth - 3, kHeight - 3).b, 0.3f);
  for (int y : {5, kHeight / 2, kHeight - 5}) {
    SCOPED_TRACE(y);
    EXPECT_GT(frame.At(101, y).g, 0.95f) << "the line is drawn";
    EXPECT_LT(frame.At(100, y).g, 0.05f) << "and is one pixel wide";
    EXPECT_LT(frame.At(102, y).g, 0.05f);
  }
}

}  // namespace
}  // namespace gorvak::testing
