#pragma once

namespace gorvak {

// What start-up asks of the level behaviour registered in Scripts, by
// operation name; a warning when no level is registered or it lacks the
// operation.
namespace LevelCalls {

void PauseGame();
void UnPauseGame();

}  // namespace LevelCalls

}  // namespace gorvak
