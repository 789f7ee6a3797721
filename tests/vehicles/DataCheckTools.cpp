// The data tool's checkers, built once for the data checks of this program
// (aircraft, armour, destructibles), as the tool builds them.

#include "../../tools/gorvak-data/AircraftChecks.cpp"
#include "../../tools/gorvak-data/ArmourNames.cpp"
#include "../../tools/gorvak-data/Checkers.cpp"
#include "../../tools/gorvak-data/DestructibleNames.cpp"
#include "../../tools/gorvak-data/ShotNames.cpp"
#include "../../tools/gorvak-data/WeaponNames.cpp"
