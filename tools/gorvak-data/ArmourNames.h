#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Checkers.h"

namespace gorvak {
class DataDictionary;
}

namespace gorvak::datatool {

// The armour of the shared data: each tank and turret of "Vehicles" has its
// settings entries ("TankSettings" or "TurretSettings", and for a tank a
// "CarSettings" entry with a FLOAT "mass", the factor of every hull force),
// its projectiles in "Projectiles", its flashes as effect templates and its
// sounds as recipes; and, when the text lies in an asset tree with its
// templates, its template holds every part the vehicle turns, aims and
// fires from. The component classes must be registered. The problem's
// column is that of the value.
std::optional<CheckProblem> CheckArmourNames(const std::string& path, std::string_view text,
                                             const DataDictionary& shared);

}  // namespace gorvak::datatool
