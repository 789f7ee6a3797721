/*
 * Turns UTF-8 bytes into code points in one pass, with ReadLead giving each sequence's length and
 * first bits and DecodeUtf8 adding the rest.
 */
#include "platform/ui/Utf8.h"

namespace gorvak {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of a sequence from its lead byte and the bits the lead carries.
bool ReadLead(unsigned char lead, int& length, char32_t& bits) {
  if (lead < 0x80) { length = 1; bits = lead; return true; }
  if ((lead & 0xE0) == 0xC0) { length = 2; bits = lead & 0x1F; return true; }
  if ((lead & 0xF0) == 0xE0) { length = 3; bits = lead & 0x0F; return true; }
  if ((lead & 0xF8) == 0xF0) { length = 4; bits = lead & 0x07; return true; }
  return false;
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  // The smallest point each length may carry, indexed by length. C0 80 decodes to 0, below 0x80,
  // so it is refused as overlong.
  static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  std::vector<char32_t> points;
  std::size_t i = 0;
  while (i < text.size()) {
    int length = 0;
    char32_t point = 0;
    if (!ReadLead(static_cast<unsigned char>(text[i]), length, point)) {
      points.push_back(kReplacement);
      ++i;
      continue;
    }
    int read = 1;
    // Each following byte adds six bits: E2 82 AC goes 2, 130, 8364, which is U+20AC. A byte that
    // does not continue the sequence stays unread for the next round.
    while (read < length && i + read < text.size() &&
           (static_cast<unsigned char>(text[i + read]) & 0xC0) == 0x80) {
      point = (point << 6) | (static_cast<unsigned char>(text[i + read]) & 0x3F);
      ++read;
    }
    const bool whole = read == length;
    const bool valid = whole && point >= kSmallest[length] && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
    points.push_back(valid ? point : kReplacement);
    i += read;
  }
  return points;
}

}  // namespace gorvak
