#pragma once

namespace gorvak {

// The game's answer when it is about to quit, by its own quit or by the
// player closing the window: what the player changed of the window goes
// into the save, and a mission in progress stores its progress the way
// the end of a mission does. Start-up hands it to the engine.
void StoreBeforeQuit();

}  // namespace gorvak
