#include "data/TextPosition.h"

#include <deque>

namespace gorvak {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

Utf8Char DecodeUtf8At(std::string_view text, std::size_t offset) {
  const std::size_t left = text.size() - offset;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data() + offset);
  unsigned char c = p[0];
  if (c < 0x80) return {1, 1};
  if (c >= 0xC2 && c <= 0xDF) {
    if (left >= 2 && IsContinuation(p[1])) return {2, 1};
  } else if (c >= 0xE0 && c <= 0xEF) {
    unsigned char low = c == 0xE0 ? 0xA0 : 0x80;
    unsigned char high = c == 0xED ? 0x9F : 0xBF;
    if (left >= 3 && p[1] >= low && p[1] <= high && IsContinuation(p[2])) return {3, 1};
  } else if (c >= 0xF0 && c <= 0xF4) {
    unsigned char low = c == 0xF0 ? 0x90 : 0x80;
    unsigned char high = c == 0xF4 ? 0x8F : 0xBF;
    if (left >= 4 && p[1] >= low && p[1] <= high && IsContinuation(p[2]) &&
        IsContinuation(p[3])) {
      return {4, 2};
    }
  }
  return {1, 1};
}

std::string_view Utf8CharAt(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return {};
  return text.substr(offset, DecodeUtf8At(text, offset).bytes);
}

std::size_t Utf16IndexOf(std::string_view text, std::size_t offset) {
  if (offset > text.size()) offset = text.size();
  std::size_t units = 0;
  std::size_t i = 0;
  while (i < offset) {
    Utf8Char ch = DecodeUtf8At(text, i);
    units += ch.units;
    i += ch.bytes;
  }
  return units;
}

TextPosition LocateInText(std::string_view text, std::size_t offset) {
  if (offset > text.size()) offset = text.size();
  TextPosition where;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++where.line;
      lineStart = i + 1;
    }
  }
  where.column = 1 + static_cast<int>(Utf16IndexOf(text.substr(lineStart), offset - lineStart));
  return where;
}

std::string_view ExcerptAround(std::string_view text, std::size_t offset) {
  constexpr int kUnits = 10;
  if (offset > text.size()) offset = text.size();
  // Keep the last characters before the offset that fit into ten units.
  std::deque<Utf8Char> window;
  std::deque<std::size_t> starts;
  int windowUnits = 0;
  std::size_t i = 0;
  // Only the bytes shortly before the offset matter: start 64 bytes back (at
  // least sixteen characters, more than ten units) on a character boundary.
  // A lead byte takes at most three continuation bytes, so after skipping at
  // most three the walk is on a boundary of the walk from the start.
  if (offset > 64) {
    i = offset - 64;
    for (int k = 0; k < 3 && IsContinuation(static_cast<unsigned char>(text[i])); ++k) ++i;
  }
  while (i < offset) {
    Utf8Char ch = DecodeUtf8At(text, i);
    if (i + ch.bytes > offset) ch = {offset - i, 1};
    window.push_back(ch);
    starts.push_back(i);
    windowUnits += ch.units;
    while (windowUnits > kUnits) {
      windowUnits -= window.front().units;
      window.pop_front();
      starts.pop_front();
    }
    i += ch.bytes;
  }
  std::size_t begin = starts.empty() ? offset : starts.front();
  std::size_t end = offset;
  int after = 0;
  while (end < text.size()) {
    Utf8Char ch = DecodeUtf8At(text, end);
    if (after + ch.units > kUnits) break;
    after += ch.units;
    end += ch.bytes;
  }
  return text.substr(begin, end - begin);
}

}  // namespace gorvak
