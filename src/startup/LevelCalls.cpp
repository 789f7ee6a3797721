/*
 * Forwards pause and resume to the registered level behaviour by operation name, so callers need
 * not know its type.
 */
#include "startup/LevelCalls.h"

#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

void CallLevel(std::string_view operation) {
  Behaviour* level = Scripts::Get().levelScript.get();
  // A false result falls through to the same warning as a missing level.
  if (level && level->CallOperation(operation)) return;
  Log::Warning(std::string("[Scripts] No level script to call ") + std::string(operation) + " on.");
}

}  // namespace

void LevelCalls::PauseGame() { CallLevel("PauseGame"); }
void LevelCalls::UnPauseGame() { CallLevel("UnPauseGame"); }

}  // namespace gorvak
