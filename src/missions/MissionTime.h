#pragma once

namespace gorvak {

// The game clock as a mission leaves it.
namespace MissionTime {

// Normal speed (time scale 1) and the normal physics step (0.02 s): bullet
// time and cinematic slow motion never outlive the mission, the level or a
// death. A paused game stays paused and resumes at normal speed.
void RestoreNormalTime();

}  // namespace MissionTime

}  // namespace gorvak
