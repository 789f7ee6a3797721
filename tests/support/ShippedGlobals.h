#pragma once

#include <string>

#include "TestTempDir.h"

namespace gorvak::test {

// The globals text the game ships, as it reads it at start.
inline std::string ShippedGlobals() {
  return ReadTestFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/Texts/Globals.txt");
}

}  // namespace gorvak::test
