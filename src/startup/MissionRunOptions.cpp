/*
 * Holds the run's one options object, built on first use.
 */
#include "startup/MissionRunOptions.h"

namespace gorvak {

MissionRunOptions& MissionRunOptions::Get() {
  static MissionRunOptions instance;
  return instance;
}

}  // namespace gorvak
