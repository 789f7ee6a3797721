#pragma once

namespace gorvak {

// Registers the aircraft by name: the gunship family as "Helicopter" and
// "Hind", the attack helicopter "Apache" and the jet "F22", each with its
// "User" and "AI" controllers (N + kind + "Controller").
void RegisterAircraftClasses();

}  // namespace gorvak
