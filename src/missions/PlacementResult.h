#pragma once

namespace gorvak {

// What became of one request to place a character, vehicle or pickup.
enum class PlacementResult {
  Placed,   // the unit is in the world
  Refused,  // not now (the character cap): ask again later, nothing to report
  Failed,   // the unit could not be built (no such type, no template): asking again fails again
};

}  // namespace gorvak
