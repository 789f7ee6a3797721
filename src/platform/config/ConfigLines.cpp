/*
 * Turns a configuration text into numbered lists of words and reads numbers out of single words.
 * SplitConfigLines cuts the text at newlines and has SplitWords break up each piece, while the
 * number parsers take one word at a time. Nothing is kept between calls: the file name and line
 * number travel along as arguments so that a ConfigError can say where the fault lies.
 */
#include "platform/config/ConfigLines.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace gorvak {

ConfigError::ConfigError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), line_(line), message_(message) {}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A quote opens quoted text only at the start of a word: name="a b" gives the two words name="a
// and b". Two quotes with nothing between them give an empty word, and an unquoted C#4 ends at C.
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
      if (close == std::string_view::npos) throw ConfigError(file, number, "unclosed quote");
      words.emplace_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i]) && line[i] != '#') ++i;
    words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

}  // namespace

std::vector<ConfigLine> SplitConfigLines(std::string_view text, const std::string& file) {
  std::vector<ConfigLine> lines;
  int number = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    // The last line has no newline, so the search result is clamped to the text's size; start then
    // moves one past that size and ends the loop.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    // Counted before wordless lines are dropped, so the numbers match the file as an editor shows
    // it.
    ++number;
    std::vector<std::string> words = SplitWords(text.substr(start, end - start), file, number);
    if (!words.empty()) lines.push_back({number, std::move(words)});
    start = end + 1;
  }
  return lines;
}

std::string ReadConfigFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ConfigError(path, 0, "cannot open the file");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

float ParseConfigFloat(const std::string& word, const std::string& file, int line) {
  float value = 0.0f;
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, value);
  // "nan" and "inf" read as floats too, but slip past every range test
  // after them (a sound "length=nan" is neither above 0 nor at most 60).
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
    throw ConfigError(file, line, "not a number: " + word);
  }
  return value;
}

int ParseConfigInt(const std::string& word, const std::string& file, int line) {
  int value = 0;
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, value);
  // Reading must use up the whole word: "1.5" stops at the point and is refused, as is a value too
  // large for an int.
  if (result.ec != std::errc() || result.ptr != end) throw ConfigError(file, line, "not a whole number: " + word);
  return value;
}

}  // namespace gorvak
