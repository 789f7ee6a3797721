#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace gorvak {

// A data error: a missing key, an entry of the wrong kind, a format error.
// The message is one of the reader's and the record mapping's fixed texts.
class DataError : public std::runtime_error {
 public:
  explicit DataError(const std::string& message) : std::runtime_error(message) {}
};

// A data text that does not follow the format. Carries where the
// reader stopped so that tools can print "FILE:LINE:COLUMN: message".
// line and column count from 1; the column counts UTF-16 code units from the
// start of the line, as the reader counts positions. offset is the byte offset
// into the text.
class DataFormatError : public DataError {
 public:
  DataFormatError(const std::string& message, int line, int column, std::size_t offset)
      : DataError(message), line(line), column(column), offset(offset) {}

  int line;
  int column;
  std::size_t offset;
};

}  // namespace gorvak
