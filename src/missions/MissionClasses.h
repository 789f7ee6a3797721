#pragma once

namespace gorvak {

// The mission behaviours scenes attach by name: the level behaviour, the
// mission clock and the cinematic triggers.
void RegisterMissionClasses();

}  // namespace gorvak
