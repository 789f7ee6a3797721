/*
 * Checks where RectTransform and Canvas put things, by arithmetic alone. Elements are placed on
 * the fixture's canvas and their corners read back in canvas units, index 0 being the lower left
 * and index 2 the upper right; multiplying by the scale factor gives window pixels. The tests
 * change anchors, sizes, scale or screen size and read the result without stepping a frame.
 */
#include "UiFixture.h"

namespace gorvak::test {
namespace {

class LayoutTest : public UiFixture {};

struct Resolution {
  glm::vec2 screen;
  float scale;
};

// The same layout in window pixels must keep its place and proportions.
TEST_F(LayoutTest, CornerPanelKeepsItsPlaceAtEveryResolution) {
  GameObject* panel = Element("Panel", glm::vec2(0), glm::vec2(0));
  // Anchor and pivot are both the top right corner, so the offset is directly the gap between the
  // panel's corner and the canvas's.
  panel->GetComponent<RectTransform>()->Place(glm::vec2(1.0f, 1.0f), glm::vec2(-20, -10), glm::vec2(200, 100),
                                              glm::vec2(1.0f, 1.0f));
  // All three sizes have the proportions of 1280 x 720, so width and height agree on the scale, as
  // in 800 / 1280 = 450 / 720 = 0.625.
  for (const Resolution r : {Resolution{{1280, 720}, 1.0f}, Resolution{{2560, 1440}, 2.0f}, Resolution{{800, 450}, 0.625f}}) {
    canvas->SetScreenSize(r.screen);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), r.scale);
    const auto corners = panel->GetComponent<RectTransform>()->CanvasCorners();
    // Top right corner 20 and 10 units in from the canvas's top right.
    EXPECT_NEAR(corners[2].x * r.scale, r.screen.x - 20 * r.scale, 1e-3);
    EXPECT_NEAR(corners[2].y * r.scale, r.screen.y - 10 * r.scale, 1e-3);
    EXPECT_NEAR((corners[2].x - corners[0].x) * r.scale, 200 * r.scale, 1e-3);
    EXPECT_NEAR((corners[2].y - corners[0].y) * r.scale, 100 * r.scale, 1e-3);
  }
}

TEST_F(LayoutTest, StretchedChildFollowsItsParentWithInsets) {
  GameObject* panel = Element("Panel", glm::vec2(300, 200), glm::vec2(400, 200));
  GameObject* inner = Element("Inner", glm::vec2(0), glm::vec2(0), panel);
  // The first pair insets the lower left corner, the second the upper right. The panel spans (100,
  // 100) to (500, 300), so the child spans (110, 120) to (470, 260).
  inner->GetComponent<RectTransform>()->Stretch(glm::vec2(10, 20), glm::vec2(30, 40));
  const auto corners = inner->GetComponent<RectTransform>()->CanvasCorners();
  EXPECT_NEAR(corners[0].x, 300 - 200 + 10, 1e-3);
  EXPECT_NEAR(corners[0].y, 200 - 100 + 20, 1e-3);
  EXPECT_NEAR(corners[2].x, 300 + 200 - 30, 1e-3);
  EXPECT_NEAR(corners[2].y, 200 + 100 - 40, 1e-3);
}

TEST_F(LayoutTest, WideWindowBlendsWidthAndHeight) {
  canvas->SetScreenSize(glm::vec2(2560, 720));
  canvas->matchWidthOrHeight = 0.5f;
  // Twice the width, the same height: halfway in log space is the square root of 2.
  EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(2.0f), 1e-4);
  // At 1 only the height counts: 720 / 720 = 1, however wide the window is.
  canvas->matchWidthOrHeight = 1.0f;
  EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-5);
}

TEST_F(LayoutTest, ScaleAppliesAroundThePivot) {
  GameObject* panel = Element("Panel", glm::vec2(400, 300), glm::vec2(100, 50));
  panel->transform().SetLocalScale(glm::vec3(2, 2, 1));
  const auto corners = panel->GetComponent<RectTransform>()->CanvasCorners();
  // Doubling 100 x 50 around the centre gives 200 x 100, so the left edge is 400 - 100 = 300 and
  // the top 300 + 50 = 350.
  EXPECT_NEAR(corners[0].x, 300, 1e-3);
  EXPECT_NEAR(corners[2].y, 350, 1e-3);
}

TEST_F(LayoutTest, SetSizeKeepsAnchoredStretch) {
  GameObject* panel = Element("Panel", glm::vec2(0), glm::vec2(0));
  auto* rect = panel->GetComponent<RectTransform>();
  rect->Stretch();
  rect->SetSize(glm::vec2(640, 360));
  EXPECT_FLOAT_EQ(rect->size().x, 640);
  // For a stretched rectangle sizeDelta is the difference from the span of its anchors, here the
  // canvas width: 640 - 1280 = -640.
  EXPECT_FLOAT_EQ(rect->sizeDelta.x, -640);
}

}  // namespace
}  // namespace gorvak::test
