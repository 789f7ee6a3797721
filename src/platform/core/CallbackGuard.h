#pragma once

#include <exception>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace gorvak {

// Every call into game code passes through here, lifecycle callbacks and
// interface listeners alike: whatever it throws is logged as an error with
// the component's class and the callback's name, and the game goes on with
// the next callback.
template <class Call>
void Guarded(const Component& component, const char* callback, Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error("[" + component.ClassName() + "] " + callback + " failed: " + e.what());
  } catch (...) {
    Log::Error("[" + component.ClassName() + "] " + callback + " failed: unknown exception");
  }
}

}  // namespace gorvak
