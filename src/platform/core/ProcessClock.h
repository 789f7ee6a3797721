#pragma once

namespace gorvak {

// Seconds since this process was started by the system (Linux: its start
// time in /proc, to a hundredth of a second, so the loading of the program
// and its libraries counts too); elsewhere since the program's own start.
double SecondsSinceProcessStart();

}  // namespace gorvak
