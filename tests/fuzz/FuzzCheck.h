#pragma once

// What every fuzz target checks of a fault a reader reports: it names a
// place that lies in the text, and says something.

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/text/TextError.h"

namespace gorvak::fuzz {

inline void Check(bool condition) {
  if (!condition) std::abort();
}

// Lines count from 1; line 0 is a fault of the whole text. A text of N line
// breaks has N + 1 lines.
inline void CheckPlace(const TextError& error, std::string_view text) {
  const auto lines = static_cast<int>(1 + std::count(text.begin(), text.end(), '\n'));
  Check(error.line() >= 0 && error.line() <= lines);
  Check(error.column() >= 0);
  Check(!error.message().empty());
  Check(error.what()[0] != '\0');
}

}  // namespace gorvak::fuzz
