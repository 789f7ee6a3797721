#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace gorvak::test {
namespace {

// A test panel drawn through SDL's off-screen driver and the software
// OpenGL renderer, then read back: a text, a filled bar and a button.
class CanvasScreenshotTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 360;

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EngineSettings settings;
    settings.headless = false;
    settings.width = kWidth;
    settings.height = kHeight;
    engine_ = std::make_unique<Engine>(settings);
    ASSERT_FALSE(engine_->headless()) << "no window through the off-screen driver";
    GameObject* root = engine_->world().CreateObject("Canvas");
    canvas_ = root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>();
    canvas_->SetScreenSize(glm::vec2(width_, height_));
  }

  GameObject* Element(const char* name, const glm::vec2& centre, const glm::vec2& size) {
    GameObject* object = engine_->world().CreateObject(name, &canvas_->gameObject());
    object->AddComponent<RectTransform>()->Place(glm::vec2(0.0f), centre, size);
    return object;
  }

  // Draws the canvases into the window's back buffer and reads it, top row first.
  std::vector<std::uint8_t> Capture() {
    glViewport(0, 0, width_, height_);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer_.Draw(width_, height_);
    glFinish();
    std::vector<std::uint8_t> bottomUp(std::size_t(width_) * height_ * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> rows(bottomUp.size());
    const std::size_t stride = std::size_t(width_) * 4;
    for (int y = 0; y < height_; ++y) {
      std::copy_n(&bottomUp[std::size_t(height_ - 1 - y) * stride], stride, &rows[std::size_t(y) * stride]);
    }
    return rows;
  }

  // A pixel at a canvas point (y up).
  const std::uint8_t* At(const std::vector<std::uint8_t>& rows, const glm::vec2& canvasPoint) const {
    const glm::vec2 pixel = glm::vec2(canvasPoint.x, canvas_->rect().size().y - canvasPoint.y) * canvas_->scaleFactor();
    const int x = std::clamp(int(pixel.x), 0, width_ - 1);
    const int y = std::clamp(int(pixel.y), 0, height_ - 1);
    return &rows[(std::size_t(y) * width_ + x) * 4];
  }

  std::unique_ptr<Engine> engine_;
  Canvas* canvas_ = nullptr;
  CanvasRenderer renderer_;
  int width_ = kWidth;
  int height_ = kHeight;
};

TEST_F(CanvasScreenshotTest, PanelShowsLegibleTextABarFilledToItsAmountAndTheButton) {
  ASSERT_NE(Font::Default(), nullptr) << "the interface font " << Font::kDefaultPath << " is missing from assets/";
  // Canvas units at this size: 1280 x 720 at half scale.
  auto* text = Element("Label", glm::vec2(640, 560), glm::vec2(800, 160))->AddComponent<Text>();
  text->text = "I I I I";
  text->fontSize = 120;
  text->alignment = TextAnchor::MiddleCenter;
  auto* bar = Element("Bar", glm::vec2(640, 300), glm::vec2(800, 60))->AddComponent<UiImage>();
  bar->type = UiImage::Type::Filled;
  bar->SetFillAmount(0.3f);
  bar->SetColor(Color(1, 0, 0, 1));
  GameObject* buttonObject = Element("OkButton", glm::vec2(640, 120), glm::vec2(300, 80));
  buttonObject->AddComponent<UiImage>()->SetColor(Color(0, 0, 1, 1));
  buttonObject->AddComponent<Button>();

  const std::vector<std::uint8_t> frame = Capture();

  // The bar: red up to 30 % of its width (from 240 to 480 canvas units), black after.
  for (const float x : {250.0f, 350.0f, 470.0f}) EXPECT_GT(At(frame, glm::vec2(x, 300))[0], 200) << x;
  for (const float x : {500.0f, 700.0f, 1000.0f}) EXPECT_LT(At(frame, glm::vec2(x, 300))[0], 30) << x;
  // The button in its normal tint.
  EXPECT_GT(At(frame, glm::vec2(640, 120))[2], 200);
  // The text: across its middle, four separate upright strokes.
  int strokes = 0;
  bool inStroke = false;
  for (float x = 240; x <= 1040; x += 1.0f) {
    const bool bright = At(frame, glm::vec2(x, 560))[0] > 128;
    if (bright && !inStroke) ++strokes;
    inStroke = bright;
  }
  EXPECT_EQ(strokes, 4);
  EXPECT_LT(At(frame, glm::vec2(640, 660))[0], 30);  // nothing above the line
}

}  // namespace
}  // namespace gorvak::test
