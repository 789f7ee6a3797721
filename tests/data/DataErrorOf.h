#pragma once

#include <functional>
#include <string>

#include "data/DataError.h"

namespace gorvak::test {

// The message of the DataError an action raises, or "(no error)" when it
// goes through, so a table of bad data can compare messages directly.
inline std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const DataError& error) {
    return error.what();
  }
  return "(no error)";
}

}  // namespace gorvak::test
