/*
 * Turns a text into numbered lines of words and lets readers pull typed values from them.
 * SplitWordLines cuts at line feeds and SplitWords cuts each piece; every WordLine keeps its own
 * copy of the file name and its line number. Float, Int and Bool fetch through word(), and their
 * faults go through Fail, so each names its place.
 */
#include "platform/text/WordLines.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/text/TextError.h"

namespace gorvak {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::vector<std::string> SplitWords(std::string_view line, const std::string& file, int number) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    if (line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) throw TextError(file, number, 0, "unclosed quote");
      // Empty quotes give an empty word, and text straight after the closing quote starts a new
      // one: "a"b is two words.
      words.emplace_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    // A quote opens quoted text only at the start of a word; inside one it is an ordinary
    // character, and a blank still ends the word.
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i]) && line[i] != '#') ++i;
    words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

}  // namespace

std::optional<float> ParseFiniteFloat(std::string_view text) {
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Leftover text is refused: "1.5x" parses as 1.5 but stops at the x. A number too large for a
  // float sets ec.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ParseWholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

const std::string& WordLine::word(std::size_t index) const {
  if (index >= words.size()) Fail("missing value " + std::to_string(index + 1));
  return words[index];
}

void WordLine::Fail(std::string_view message) const { throw TextError(file, number, 0, std::string(message)); }

float WordLine::Float(std::size_t index) const { return Number(word(index)); }

int WordLine::Int(std::size_t index) const { return WholeNumber(word(index)); }

bool WordLine::Bool(std::size_t index) const {
  const std::string& text = word(index);
  if (text == "true") return true;
  if (text == "false") return false;
  Fail("not true or false: " + text);
}

float WordLine::Number(std::string_view text) const {
  const auto value = ParseFiniteFloat(text);
  if (!value) Fail("not a number: " + std::string(text));
  return *value;
}

int WordLine::WholeNumber(std::string_view text) const {
  const auto value = ParseWholeNumber(text);
  if (!value) Fail("not a whole number: " + std::string(text));
  return *value;
}

void WordLine::ExpectWords(std::size_t least, std::size_t most) const {
  if (words.size() < least || words.size() > most) {
    // The statement itself is not a value, so limits of 2 and 3 read "takes 1 to 2 values".
    // front() needs a word, which every line from SplitWordLines has.
    Fail("\"" + words.front() + "\" takes " + std::to_string(least - 1) +
         (most == least ? "" : " to " + std::to_string(most - 1)) + " values");
  }
}

std::vector<WordLine> SplitWordLines(std::string_view text, const std::string& file) {
  std::vector<WordLine> lines;
  int number = 0;
  std::size_t start = 0;
  // For "a\nb", of size 3, start goes 0, 2, 4 and the loop ends. Skipped lines are counted too, so
  // numbers match the file.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    ++number;
    std::vector<std::string> words = SplitWords(text.substr(start, end - start), file, number);
    if (!words.empty()) lines.push_back({file, number, std::move(words)});
    start = end + 1;
  }
  return lines;
}

}  // namespace gorvak
