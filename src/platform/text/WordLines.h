#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gorvak {

// The host's small line texts (input bindings, input scripts, sound recipes,
// animation clips, controllers and figures) are lines of words:
//   "Mouse X"  mouse x  sensitivity=0.1    # a comment to the end of the line
// A word is a run of characters other than blanks (space, tab, CR) or a
// "quoted text" (quotes removed), so names with spaces fit in one word. '#'
// outside quotes starts a comment. Blank and comment-only lines are skipped.
//
// Every fault is a TextError "FILE:LINE: message".
struct WordLine {
  std::string file;
  int number = 0;
  std::vector<std::string> words;

  // The word at that place; "missing value N" when the line is shorter.
  const std::string& word(std::size_t index) const;
  std::size_t size() const { return words.size(); }
  [[noreturn]] void Fail(std::string_view message) const;

  // The word at that place as a number, a whole number or true/false.
  float Float(std::size_t index) const;
  int Int(std::size_t index) const;
  bool Bool(std::size_t index) const;
  // A number written in part of a word ("0.2" of "deadzone=0.2").
  float Number(std::string_view text) const;
  int WholeNumber(std::string_view text) const;

  // Fails unless the line has between least and most words, its first
  // (the statement) included.
  void ExpectWords(std::size_t least, std::size_t most) const;
};

// The lines of a text that hold words; an unclosed quote is a fault.
std::vector<WordLine> SplitWordLines(std::string_view text, const std::string& file);

// A decimal number that is the whole text. Only finite numbers: "nan" and
// "inf" read as floats too, but slip past every range test after them (a
// sound "length=nan" is neither above 0 nor at most 60).
std::optional<float> ParseFiniteFloat(std::string_view text);
// A decimal 32-bit whole number that is the whole text.
std::optional<int> ParseWholeNumber(std::string_view text);

}  // namespace gorvak
