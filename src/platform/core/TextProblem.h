#pragma once

#include <string>

namespace gorvak {

// A fault a reader found in a text it loads while going on past it (the
// line is skipped, the value left out): where it is, from 1, and what.
// Readers that log and go on also hand these to tools that check files.
struct TextProblem {
  int line = 0;
  int column = 1;
  std::string message;
};

}  // namespace gorvak
