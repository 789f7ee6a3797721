#pragma once

namespace gorvak {

// Tells the host's scene navigation which scenes get a navigation mesh and
// from what: the city's streets, pavements and parks inside its walls.
void RegisterGameNavigation();

}  // namespace gorvak
