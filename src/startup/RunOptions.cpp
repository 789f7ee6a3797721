/*
 * Holds the process's one RunOptions object, built by the first Get().
 */
#include "startup/RunOptions.h"

namespace gorvak {

RunOptions& RunOptions::Get() {
  static RunOptions instance;
  return instance;
}

}  // namespace gorvak
