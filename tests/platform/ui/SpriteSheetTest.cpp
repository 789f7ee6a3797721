#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/SpriteSheet.h"
#include "platform/ui/Utf8.h"

namespace gorvak::test {
namespace {

TEST(SpriteSheetTest, DrawsShapesIntoPackedSprites) {
  const auto sprites = SpriteSheet::Build(
      "# two sprites\n"
      "sprite Red 8 8\n"
      "rect 0 0 8 8 #ff0000\n"
      "sprite Dot 10 10\n"
      "circle 5 5 3 #00ff0080\n",
      "Test.txt");
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0]->name, "Red");
  EXPECT_EQ(sprites[0]->texture, sprites[1]->texture);
  const UiTexture& sheet = *sprites[0]->texture;
  const std::uint8_t* red = sheet.Pixel(sprites[0]->x + 4, sprites[0]->y + 4);
  EXPECT_EQ(red[0], 255);
  EXPECT_EQ(red[3], 255);
  const std::uint8_t* centre = sheet.Pixel(sprites[1]->x + 5, sprites[1]->y + 5);
  EXPECT_EQ(centre[1], 255);
  EXPECT_EQ(centre[3], 128);
  const std::uint8_t* corner = sheet.Pixel(sprites[1]->x, sprites[1]->y);
  EXPECT_EQ(corner[3], 0);
  // Sprites never overlap.
  EXPECT_GE(sprites[1]->x, sprites[0]->x + sprites[0]->width);
}

// A shape is sampled only where it may reach, and a pixel whose outer
// samples all lie in a convex shape counts as covered without the rest:
// the sprite must come out as if every sample of every pixel were tested.
TEST(SpriteSheetTest, ShapesCoverTheSamplesTheyContainAndNoOthers) {
  using Inside = bool (*)(float x, float y);
  struct Case {
    const char* line;
    Inside inside;  // the shape, as plainly as it can be said
  };
  const Case cases[] = {
      {"rect 2.3 3.6 9.1 5.2 #ffffff",
       [](float x, float y) { return x >= 2.3f && x < 2.3f + 9.1f && y >= 3.6f && y < 3.6f + 5.2f; }},
      {"rect 12 -4 9 9 #ffffff", [](float x, float y) { return x >= 12 && x < 21 && y >= -4 && y < 5; }},
      {"circle 8.4 7.7 5.3 #ffffff",
       [](float x, float y) { return (x - 8.4f) * (x - 8.4f) + (y - 7.7f) * (y - 7.7f) <= 5.3f * 5.3f; }},
      {"ring 8 8 7.5 2.2 #ffffff",
       [](float x, float y) {
         const float d = std::hypot(x - 8.0f, y - 8.0f);
         return d <= 7.5f && d >= 7.5f - 2.2f;
       }},
      {"round 1 1 14 12 4 #ffffff",
       [](float x, float y) {
         const float cx = std::clamp(x, 5.0f, 11.0f), cy = std::clamp(y, 5.0f, 9.0f);
         return x >= 1 && x < 15 && y >= 1 && y < 13 && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= 16.0f;
       }},
      {"line 1 2 14.5 11 2.5 #ffffff",
       [](float x, float y) {
         // Distance from the segment (1, 2) to (14.5, 11) at most 1.25.
         const float dx = 13.5f, dy = 9.0f;
         const float t = std::clamp(((x - 1) * dx + (y - 2) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
         return std::hypot(x - (1 + dx * t), y - (2 + dy * t)) <= 1.25f;
       }},
      {"poly #ffffff 2 2 14 4 6 13",
       [](float x, float y) {
         const float xy[] = {2, 2, 14, 4, 6, 13};
         bool in = false;
         for (int i = 0, j = 2; i < 3; j = i++) {
           const float xi = xy[i * 2], yi = xy[i * 2 + 1], xj = xy[j * 2], yj = xy[j * 2 + 1];
           if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
         }
         return in;
       }},
  };
  constexpr int kSize = 16;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    UiTexture sheet(kSize + 4, kSize + 4);
    ASSERT_EQ(DrawShape(c.line, sheet, 2, 2, kSize, kSize), "");
    for (int y = 0; y < sheet.height; ++y) {
      for (int x = 0; x < sheet.width; ++x) {
        const bool inSprite = x >= 2 && x < kSize + 2 && y >= 2 && y < kSize + 2;
        int hits = 0;
        for (int sy = 0; inSprite && sy < 4; ++sy) {
          for (int sx = 0; sx < 4; ++sx) hits += c.inside(x - 2 + (sx + 0.5f) / 4, y - 2 + (sy + 0.5f) / 4) ? 1 : 0;
        }
        // White over nothing: the alpha is the share of samples inside.
        ASSERT_EQ(sheet.Pixel(x, y)[3], std::lround(hits / 16.0f * 255.0f)) << "pixel " << x << ", " << y;
      }
    }
  }
}

TEST(SpriteSheetTest, BadLinesAreReportedWithFileAndLine) {
  LogCapture log;
  const auto sprites = SpriteSheet::Build(
      "sprite A 4 4\n"
      "rect 0 0 4 #fff\n"
      "blob 1 2 #ffffff\n"
      "sprite B 0 4\n",
      "Bad.txt");
  EXPECT_EQ(sprites.size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Bad.txt line 2: bad colour"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Bad.txt line 3: unknown shape \"blob\""));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Bad.txt line 4:"));
}

// Sprites fill the sheet down to a last row: a text of thousands of big
// sprites is refused from the first that does not fit, not given gigabytes.
TEST(SpriteSheetTest, SpritesPastTheLastRowAreRefused) {
  std::string text;
  for (int i = 0; i < 10000; ++i) text += "sprite S" + std::to_string(i) + " 1000 1000\n";
  text += "sprite Small 4 4\n";
  std::vector<TextProblem> problems;
  const auto sprites = SpriteSheet::Build(text, problems);
  ASSERT_EQ(sprites.size(), 9u) << "eight shelves of 1000 rows fit in 8192, and a small one below them";
  EXPECT_EQ(sprites[7]->name, "S7");
  EXPECT_EQ(sprites.back()->name, "Small");
  EXPECT_LE(sprites.back()->texture->height, 8192);
  ASSERT_EQ(problems.size(), 10000u - 8u);
  EXPECT_EQ(problems.front().line, 9);
  EXPECT_EQ(problems.front().message.rfind("the sheet is full", 0), 0u) << problems.front().message;
}

// A shape's numbers are finite decimals: "nan" and "inf" would slip past
// every bound and reach the pixel loops.
TEST(SpriteSheetTest, ShapeNumbersMustBeFinite) {
  for (const char* shape : {"round nan 0 4 4 1 #ffffff", "rect 0 0 inf 4 #ffffff", "rect 0 0 0x4 4 #ffffff"}) {
    std::vector<TextProblem> problems;
    const auto sprites = SpriteSheet::Build(std::string("sprite A 4 4\n") + shape + "\n", problems);
    EXPECT_EQ(sprites.size(), 1u) << shape;
    ASSERT_EQ(problems.size(), 1u) << shape;
    EXPECT_EQ(problems[0].line, 2) << shape;
    EXPECT_EQ(problems[0].message.rfind("bad number", 0), 0u) << problems[0].message;
  }
}

// A sprite taller than the sheet can hold is refused like one too wide,
// rather than growing the sheet to the height written.
TEST(SpriteSheetTest, SpritesLargerThanTheSheetAreRefused) {
  for (const char* line : {"sprite Tall 10 100000000\n", "sprite Wide 1021 10\n", "sprite Flat 10 0\n"}) {
    std::vector<TextProblem> problems;
    const auto sprites = SpriteSheet::Build(std::string("# big\n") + line, problems);
    EXPECT_TRUE(sprites.empty()) << line;
    ASSERT_EQ(problems.size(), 1u) << line;
    EXPECT_EQ(problems[0].line, 2) << line;
  }
  std::vector<TextProblem> problems;
  EXPECT_EQ(SpriteSheet::Build("sprite Largest 1020 1020\n", problems).size(), 1u);
  EXPECT_TRUE(problems.empty());
}

TEST(Utf8Test, DecodesAllLengthsAndReplacesBrokenBytes) {
  EXPECT_EQ(DecodeUtf8("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), (std::vector<char32_t>{U'A', 0xE9, 0x20AC, 0x1F600}));
  EXPECT_EQ(DecodeUtf8("\xFF"
                       "b"),
            (std::vector<char32_t>{0xFFFD, U'b'}));
  EXPECT_EQ(DecodeUtf8("\xE2\x82"
                       "c"),
            (std::vector<char32_t>{0xFFFD, U'c'}));
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::vector<char32_t>{0xFFFD}));
}

}  // namespace
}  // namespace gorvak::test
