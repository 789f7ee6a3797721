#pragma once

#include <stdexcept>
#include <string>

namespace gorvak {

// A mistake in a template or scene file: where it is and what is wrong.
// what() reads "FILE:LINE:COLUMN: message", lines and columns from 1 (in
// bytes), the file as a resource path when it lies in the assets folder.
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, int line, int column, std::string message)
      : std::runtime_error(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message),
        file(std::move(file)),
        line(line),
        column(column),
        message(std::move(message)) {}

  std::string file;
  int line;
  int column;
  std::string message;
};

}  // namespace gorvak
