#pragma once

#include <string>

#include "platform/text/TextError.h"

namespace gorvak {

// A mistake in a template or scene file: where it is and what is wrong.
// what() reads "FILE:LINE:COLUMN: message", lines and columns from 1 (in
// bytes), the file as a resource path when it lies in the assets folder.
class ContentError : public TextError {
 public:
  ContentError(std::string file, int line, int column, std::string message)
      : TextError(std::move(file), line, column, std::move(message)) {}
};

}  // namespace gorvak
