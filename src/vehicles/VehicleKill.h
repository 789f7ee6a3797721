#pragma once

namespace gorvak {

class GameObject;

// Kills every vehicle standing on or built into anObject (a building that
// collapses takes them with it). Vehicles answer the operation "Kill"; until
// the vehicles' own behaviours are in the game, a vehicle without it is left
// as it is, with a warning.
void KillVehiclesBelow(GameObject& anObject);

}  // namespace gorvak
