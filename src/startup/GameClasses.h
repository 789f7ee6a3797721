#pragma once

namespace gorvak {

// Registers every component class and scene of the game with the host, so
// that data can name them. Safe to call more than once.
void RegisterGameClasses();

// Builds what the game needs before its first frame: the start-up scene and
// the services that come up with it.
void StartGame();

}  // namespace gorvak
