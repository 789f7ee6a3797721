#pragma once

#include <stdexcept>
#include <string>

namespace gorvak {

// A fault in a text the game reads: which file, where in it and what is
// wrong. Every reader's faults are of this kind (or a kind made from it), so
// a caller or a tool can print the place the same way for all.
//
// what() reads "FILE:LINE:COLUMN: message"; without a column (a reader that
// knows only the line) "FILE:LINE: message"; line 0 means the whole file:
// "FILE: message". A reader handed only the text, not its file, gives no file
// and what() is the bare message. Lines and columns count from 1.
class TextError : public std::runtime_error {
 public:
  TextError(std::string file, int line, int column, std::string message);
  // A fault placed by its line only.
  TextError(std::string file, int line, std::string message)
      : TextError(std::move(file), line, 0, std::move(message)) {}

  const std::string& file() const { return file_; }
  int line() const { return line_; }
  int column() const { return column_; }
  // The message without the place.
  const std::string& message() const { return message_; }

 private:
  std::string file_;
  int line_;
  int column_;
  std::string message_;
};

}  // namespace gorvak
