#include "platform/core/FatalError.h"

#include "platform/core/Log.h"

namespace gorvak {

namespace {

struct FatalState {
  bool reported = false;
  std::string message;
};

FatalState& State() {
  static FatalState state;
  return state;
}

}  // namespace

void FatalError::Report(const std::string& message) {
  Log::Error(message);
  FatalState& state = State();
  if (state.reported) return;
  state.reported = true;
  state.message = message;
}

bool FatalError::reported() { return State().reported; }
const std::string& FatalError::message() { return State().message; }

void FatalError::Clear() { State() = FatalState{}; }

}  // namespace gorvak
