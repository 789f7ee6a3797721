#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Checkers.h"

namespace gorvak {
class DataDictionary;
}

namespace gorvak::datatool {

// What a "Vehicles" entry needs to be built and driven: a mass above 0, an
// explosion of "Explosions" and an impact of "Impacts", a "Cameras" set with
// a "targetName", and, for a car, its "CarSettings" entry with a "maxSpeed"
// above 0 and a "soundSet" of "CarSoundSettings" whose engine family has its
// sound recipes; and, where the text lies beside its templates, the template
// with the body as its first child and, for a car, the smoke anchor and the
// wheels in pairs. The sound sets the loops play in ("Aiming", "CarAudio",
// "Medium") repeat until stopped. The problem's column is that of the value.
// Call with the content classes registered (templates are read).
std::optional<CheckProblem> CheckVehicleNames(const std::string& path, std::string_view text,
                                              const DataDictionary& shared);

// The vehicles placed in the scene: every direct child of a vehicle holder
// ("PlayerUnitsMain", "PlayerUnits", "Units", "Traffic", "ParkingSign") is
// named after a "Vehicles" entry + "_Prefab", read from the SharedData.txt
// of the scene's asset tree.
std::optional<CheckProblem> CheckVehicleHolders(const std::string& path, std::string_view text);

}  // namespace gorvak::datatool
