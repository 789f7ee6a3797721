/*
 * Checks the triangles that UiImage and Text build, without drawing anything. The tests give an
 * element a known rectangle, set its fields, call BuildMesh and reduce the vertices to an area, a
 * bounding box or a count that can be worked out by hand. Several change fields on the same
 * element and build again, so they rely on BuildMesh following the current values. The text tests
 * stop at once if the default font is missing, since the glyphs they measure come from it.
 */
#include <algorithm>
#include <cmath>

#include "UiFixture.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"

namespace gorvak::test {
namespace {

class GraphicMeshTest : public UiFixture {};

// Takes every three vertices as one triangle and adds half the absolute cross product of two
// sides, so winding does not matter. Overlapping triangles count twice, which means a mesh that
// covers an area double fails the comparison.
float Area(const std::vector<UiVertex>& triangles) {
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const glm::vec2 a = triangles[i + 1].position - triangles[i].position;
    const glm::vec2 b = triangles[i + 2].position - triangles[i].position;
    area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
  }
  return area;
}

struct Bounds {
  // The limits start inside out, so the first vertex replaces both. An empty mesh leaves min above
  // max and fails any comparison with a real rectangle.
  glm::vec2 min{1e9f};
  glm::vec2 max{-1e9f};
};

Bounds BoundsOf(const std::vector<UiVertex>& triangles) {
  Bounds b;
  for (const UiVertex& v : triangles) {
    b.min = glm::min(b.min, v.position);
    b.max = glm::max(b.max, v.position);
  }
  return b;
}

struct FillCase {
  UiImage::FillMethod method;
  int origin;
  float amount;
  glm::vec2 min;
  glm::vec2 max;
};

// A 200 x 100 bar from (100, 100) to (300, 200).
TEST_F(GraphicMeshTest, LinearFillsCoverTheirShareFromTheirOrigin) {
  auto* image = Element("Bar", glm::vec2(200, 150), glm::vec2(200, 100))->AddComponent<UiImage>();
  image->type = UiImage::Type::Filled;
  // A quarter of 200 is 50, so the horizontal bar covers 100 to 150 from origin 0 and 250 to 300
  // from origin 1. Half of 100 puts the vertical split at 150.
  const FillCase cases[] = {
      {UiImage::FillMethod::Horizontal, 0, 0.25f, {100, 100}, {150, 200}},
      {UiImage::FillMethod::Horizontal, 1, 0.25f, {250, 100}, {300, 200}},
      {UiImage::FillMethod::Vertical, 0, 0.5f, {100, 100}, {300, 150}},
      {UiImage::FillMethod::Vertical, 1, 0.5f, {100, 150}, {300, 200}},
  };
  for (const FillCase& c : cases) {
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->SetFillAmount(c.amount);
    const Bounds b = BoundsOf(image->BuildMesh());
    EXPECT_NEAR(b.min.x, c.min.x, 1e-3);
    EXPECT_NEAR(b.min.y, c.min.y, 1e-3);
    EXPECT_NEAR(b.max.x, c.max.x, 1e-3);
    EXPECT_NEAR(b.max.y, c.max.y, 1e-3);
  }
  image->SetFillAmount(0.0f);
  // An amount of zero must give no vertices at all, not triangles without area.
  EXPECT_TRUE(image->BuildMesh().empty());
}

// The fill sweeps an angle; at each eighth of a turn that is also the same share of the area.
TEST_F(GraphicMeshTest, RadialFillCoversItsShareOfTheRectangle) {
  auto* image = Element("Timer", glm::vec2(200, 200), glm::vec2(100, 100))->AddComponent<UiImage>();
  image->type = UiImage::Type::Filled;
  image->fillMethod = UiImage::FillMethod::Radial360;
  // In a square, each eighth of a turn from a side's middle to a corner is a triangle of 50 x 50 /
  // 2 = 1250, an eighth of 10000. At amounts between the eighths, angle and area shares differ.
  for (const float amount : {0.125f, 0.25f, 0.5f, 0.875f, 1.0f}) {
    image->SetFillAmount(amount);
    EXPECT_NEAR(Area(image->BuildMesh()), 10000.0f * amount, 1.0f) << amount;
  }
}

TEST_F(GraphicMeshTest, RadialFillFromTheTopClockwiseTakesTheRightSideFirst) {
  auto* image = Element("Timer", glm::vec2(200, 200), glm::vec2(100, 100))->AddComponent<UiImage>();
  image->type = UiImage::Type::Filled;
  image->fillMethod = UiImage::FillMethod::Radial360;
  image->fillOrigin = 2;
  image->SetFillAmount(0.5f);
  const Bounds b = BoundsOf(image->BuildMesh());
  // The centre is at x = 200 and the right edge at 250. A half turn the other way round would
  // cover 150 to 200 instead.
  EXPECT_NEAR(b.min.x, 200, 1e-3);
  EXPECT_NEAR(b.max.x, 250, 1e-3);
}

TEST_F(GraphicMeshTest, TextAlignsInsideItsRectangleAndWraps) {
  ASSERT_NE(Font::Default(), nullptr) << "the interface font " << Font::kDefaultPath << " is missing from assets/";
  auto* text = Element("Label", glm::vec2(400, 300), glm::vec2(300, 200))->AddComponent<Text>();
  text->text = "Mission complete";
  text->fontSize = 24;
  text->alignment = TextAnchor::UpperRight;
  Bounds b = BoundsOf(text->BuildMesh());
  // The rectangle spans 250 to 550 and 200 to 400. The tolerance leaves room for the blank space
  // beside a glyph, since the bounds measure the glyph quads and not the advance.
  EXPECT_NEAR(b.max.x, 550, 4.0f);
  EXPECT_LE(b.max.y, 400.0f);
  EXPECT_GT(b.max.y, 380.0f);
  text->alignment = TextAnchor::LowerLeft;
  b = BoundsOf(text->BuildMesh());
  EXPECT_NEAR(b.min.x, 250, 4.0f);
  EXPECT_LT(b.min.y, 215.0f);
  text->text = "one two three four five six seven eight nine ten";
  const auto lines = text->Lines();
  EXPECT_GT(lines.size(), 1u);
  for (const auto& line : lines) EXPECT_LE(text->LineWidth(line), 300.0f);
}

TEST_F(GraphicMeshTest, OutlineDrawsFourShiftedCopiesUnderTheText) {
  ASSERT_NE(Font::Default(), nullptr) << "the interface font " << Font::kDefaultPath << " is missing from assets/";
  auto* text = Element("Label", glm::vec2(400, 300), glm::vec2(300, 100))->AddComponent<Text>();
  text->text = "Ok";
  const std::size_t plain = text->BuildMesh().size();
  text->outline = true;
  const auto outlined = text->BuildMesh();
  // Four outline copies plus the text itself.
  ASSERT_EQ(outlined.size(), plain * 5);
  // Vertices are in drawing order, so the outline has to come first; otherwise it would cover the
  // text.
  EXPECT_EQ(outlined.front().color, text->outlineColor);
  EXPECT_EQ(outlined.back().color, text->color());
}

}  // namespace
}  // namespace gorvak::test
