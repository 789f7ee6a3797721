#pragma once

namespace gorvak {

class GameObject;

// Kills every vehicle standing on or built into anObject (a building that
// collapses takes them with it), each once.
void KillVehiclesBelow(GameObject& anObject);

}  // namespace gorvak
