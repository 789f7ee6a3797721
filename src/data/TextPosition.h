#pragma once

#include <cstddef>
#include <string_view>

namespace gorvak {

// Positions in a data text for error reports. The text is UTF-8 bytes; the
// game reports columns in UTF-16 code units (as the data text reader counts
// them), so these helpers convert. A byte that does not start a valid UTF-8
// sequence counts as one unit.
struct TextPosition {
  int line = 1;    // from 1; a line ends with LF
  int column = 1;  // from 1, in UTF-16 code units from the line start
};

TextPosition LocateInText(std::string_view text, std::size_t offset);

// UTF-16 code units before the byte offset.
std::size_t Utf16IndexOf(std::string_view text, std::size_t offset);

// The whole characters from ten UTF-16 code units before the offset to ten
// after it, limited to the text; a UTF-8 sequence is never split.
std::string_view ExcerptAround(std::string_view text, std::size_t offset);

// The bytes of the character that starts at the offset (one byte when the
// sequence there is not valid UTF-8).
std::string_view Utf8CharAt(std::string_view text, std::size_t offset);

// Length in bytes and UTF-16 units of the character starting at offset.
struct Utf8Char {
  std::size_t bytes;
  int units;
};
Utf8Char DecodeUtf8At(std::string_view text, std::size_t offset);

}  // namespace gorvak
