/*
 * Splits an asset text into numbered lines of words, then turns single words into checked values
 * on request. Every fault goes through AssetLine::Fail, which throws with the line's own file and
 * number.
 */
#include "platform/animation/AssetLines.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace gorvak {

AnimationFileError::AnimationFileError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message),
      file_(file),
      line_(line),
      message_(message) {}

const std::string& AssetLine::word(std::size_t index) const {
  // Counts from 1 with the keyword included: a missing word(2) is reported as value 3.
  if (index >= words.size()) Fail("missing value " + std::to_string(index + 1));
  return words[index];
}

void AssetLine::Fail(std::string_view message) const {
  throw AnimationFileError(file, number, std::string(message));
}

float AssetLine::Float(std::size_t index) const {
  const std::string& text = word(index);
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "nan" and "inf" read as floats too, but slip past the range tests after
  // them ("length nan" is not at or below 0).
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    Fail("not a number: " + text);
  }
  return value;
}

int AssetLine::Int(std::size_t index) const {
  const std::string& text = word(index);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole word must be used up: "3.0" stops at the point and is refused, as is a number too
  // large for int.
  if (error != std::errc() || end != text.data() + text.size()) Fail("not a whole number: " + text);
  return value;
}

bool AssetLine::Bool(std::size_t index) const {
  const std::string& text = word(index);
  if (text == "true") return true;
  if (text == "false") return false;
  Fail("not true or false: " + text);
}

// The limits count the keyword but the message does not: 3 and 4 read as "takes 2 to 3 values".
// The line must have at least one word.
void AssetLine::ExpectWords(std::size_t least, std::size_t most) const {
  if (words.size() < least || words.size() > most) {
    Fail("\"" + words.front() + "\" takes " + std::to_string(least - 1) +
         (most == least ? "" : " to " + std::to_string(most - 1)) + " values");
  }
}

std::vector<AssetLine> SplitAssetLines(std::string_view text, const std::string& file) {
  std::vector<AssetLine> lines;
  std::istringstream in{std::string(text)};
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Counted before blank lines are dropped, so numbers match the file as an editor shows it.
    ++number;
    if (const auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    AssetLine line{file, number, {}};
    for (std::string w; words >> w;) line.words.push_back(w);
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

std::string ReadAssetFile(const std::string& path) {
  // Binary leaves line ends as they are; a carriage return later vanishes as white space between
  // words.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AnimationFileError(path, 0, "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace gorvak
