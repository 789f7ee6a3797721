#pragma once

#include <functional>
#include <string>

#include "platform/text/TextError.h"

namespace gorvak::test {

// The message of the TextError a read raises, or "no fault" when it reads
// cleanly, so a table of broken texts can compare messages directly.
inline std::string FaultOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const TextError& e) {
    return e.what();
  }
  return "no fault";
}

}  // namespace gorvak::test
