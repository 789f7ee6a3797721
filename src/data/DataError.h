#pragma once

#include <cstddef>
#include <string>

#include "platform/text/TextError.h"

namespace gorvak {

// A data error: a missing key, an entry of the wrong kind, a format error.
// The message is one of the reader's and the record mapping's fixed texts;
// what() is that message alone, since the reader is handed the text and not
// its file.
class DataError : public TextError {
 public:
  explicit DataError(const std::string& message) : TextError({}, 0, 0, message) {}

 protected:
  DataError(const std::string& message, int line, int column) : TextError({}, line, column, message) {}
};

// A data text that does not follow the format. Carries where the
// reader stopped so that tools can print "FILE:LINE:COLUMN: message".
// line and column count from 1; the column counts UTF-16 code units from the
// start of the line, as the reader counts positions. offset is the byte offset
// into the text.
class DataFormatError : public DataError {
 public:
  DataFormatError(const std::string& message, int line, int column, std::size_t offset)
      : DataError(message, line, column), offset_(offset) {}

  std::size_t offset() const { return offset_; }

 private:
  std::size_t offset_;
};

}  // namespace gorvak
