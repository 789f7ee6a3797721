/*
 * Composes the what() text once, at construction, and keeps the place and the bare message beside
 * it for the accessors.
 */
#include "platform/text/TextError.h"

namespace gorvak {

namespace {

std::string Placed(const std::string& file, int line, int column, const std::string& message) {
  if (file.empty()) return message;
  std::string place = file;
  if (line > 0) place += ":" + std::to_string(line);
  if (line > 0 && column > 0) place += ":" + std::to_string(column);
  return place + ": " + message;
}

}  // namespace

// The base is built first, so Placed reads file and message before they are moved from.
TextError::TextError(std::string file, int line, int column, std::string message)
    : std::runtime_error(Placed(file, line, column, message)),
      file_(std::move(file)),
      line_(line),
      column_(column),
      message_(std::move(message)) {}

}  // namespace gorvak
