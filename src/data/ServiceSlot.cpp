/*
 * Logs the missing class before aborting, so that Get never dereferences an empty slot.
 */
#include "data/ServiceSlot.h"

#include <cstdlib>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"

namespace gorvak {

void NoOwner(const std::type_info& type) {
  Log::Error("[ServiceSlot] no game state for " + ClassNameOf(type));
  std::abort();
}

}  // namespace gorvak
