/*
 * Keeps the first fatal message of a run in one process-wide state until Clear resets it.
 */
#include "platform/core/FatalError.h"

#include "platform/core/Log.h"

namespace gorvak {

namespace {

struct FatalState {
  bool reported = false;
  std::string message;
};

FatalState& Fatal() {
  static FatalState state;
  return state;
}

}  // namespace

void FatalError::Report(const std::string& message) {
  // Logged before the check, so later errors still reach the log though only the first is kept.
  Log::Error(message);
  FatalState& state = Fatal();
  if (state.reported) return;
  state.reported = true;
  state.message = message;
}

bool FatalError::reported() { return Fatal().reported; }
const std::string& FatalError::message() { return Fatal().message; }

void FatalError::Clear() { Fatal() = FatalState{}; }

}  // namespace gorvak
