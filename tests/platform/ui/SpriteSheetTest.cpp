#include <gtest/gtest.h>

#include "platform/core/Log.h"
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
  EXPECT_EQ(DecodeUtf8("\xFF" "b"), (std::vector<char32_t>{0xFFFD, U'b'}));
  EXPECT_EQ(DecodeUtf8("\xE2\x82" "c"), (std::vector<char32_t>{0xFFFD, U'c'}));
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::vector<char32_t>{0xFFFD}));
}

}  // namespace
}  // namespace gorvak::test
