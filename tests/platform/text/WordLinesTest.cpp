/*
 * Checks the splitting of text into lines of words, the strict parsing of numbers, and the typed
 * access to a line's words. Faults name the file and line but no column.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "TextFault.h"
#include "platform/text/TextError.h"
#include "platform/text/WordLines.h"

namespace gorvak::test {
namespace {

TEST(WordLinesTest, WordsQuotesAndCommentsByLine) {
  const auto lines = SplitWordLines(
      "# a comment line\n"
      "\n"
      "\"Mouse X\"  mouse\tx  sensitivity=0.1   # the rest is a comment\r\n"
      "sound \"Audio/SFX/#1\" \"\"\n"
      "colour#red 1",
      "in.txt");
  // Five lines go in; the comment and the blank one yield nothing but still count, so the first
  // result is number 3.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_EQ(lines[0].words, (std::vector<std::string>{"Mouse X", "mouse", "x", "sensitivity=0.1"}));
  EXPECT_EQ(lines[1].words, (std::vector<std::string>{"sound", "Audio/SFX/#1", ""})) << "'#' inside quotes is text";
  EXPECT_EQ(lines[2].number, 5);
  EXPECT_EQ(lines[2].words, (std::vector<std::string>{"colour"}));
  EXPECT_EQ(lines[2].file, "in.txt");
  EXPECT_EQ(FaultOf([] { SplitWordLines("a\n\"open b\n", "in.txt"); }), "in.txt:2: unclosed quote");
}

TEST(WordLinesTest, NumbersAreWholeFiniteAndDecimal) {
  for (const char* text : {"1.5", "-2", "1e3", "0.25"}) EXPECT_TRUE(ParseFiniteFloat(text)) << text;
  // 1e39 is well formed but exceeds the largest float, about 3.4e38.
  for (const char* text : {"nan", "-nan", "inf", "-inf", "infinity", "1e39", "", "1.5x", " 1", "0x10", "+"}) {
    EXPECT_FALSE(ParseFiniteFloat(text)) << text;
  }
  EXPECT_EQ(ParseWholeNumber("-42"), -42);
  // 2147483648 is one more than a 32-bit int can hold.
  for (const char* text : {"4.0", "2147483648", "", "7 "}) EXPECT_FALSE(ParseWholeNumber(text)) << text;

  const WordLine line{"Walk.clip", 3, {"length", "nan", "2", "maybe", "x=0.5"}};
  EXPECT_EQ(FaultOf([&] { line.Float(1); }), "Walk.clip:3: not a number: nan");
  EXPECT_EQ(line.Int(2), 2);
  EXPECT_EQ(FaultOf([&] { line.Int(1); }), "Walk.clip:3: not a whole number: nan");
  EXPECT_EQ(FaultOf([&] { line.Bool(3); }), "Walk.clip:3: not true or false: maybe");
  EXPECT_FLOAT_EQ(line.Number(std::string_view(line.word(4)).substr(2)), 0.5f);
  // Indexes start at 0 but the message counts from 1, so index 5 is reported as value 6.
  EXPECT_EQ(FaultOf([&] { line.word(5); }), "Walk.clip:3: missing value 6");
  // The limits include the leading word, so 2 to 3 words are reported as 1 to 2 values. This line
  // has five.
  EXPECT_EQ(FaultOf([&] { line.ExpectWords(2, 3); }), "Walk.clip:3: \"length\" takes 1 to 2 values");
}

}  // namespace
}  // namespace gorvak::test
