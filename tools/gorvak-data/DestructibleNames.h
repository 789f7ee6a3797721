#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Checkers.h"

namespace gorvak {
class DataDictionary;
}

namespace gorvak::datatool {

// The "Destructibles" set of the shared data: the entries "Default" and
// "Building" are there, every entry's explosion, spawners and pickups name
// entries of their sets, and a dynamic one has a mass above 0. The
// problem's column is that of the value.
std::optional<CheckProblem> CheckDestructibleNames(std::string_view text, const DataDictionary& shared);

// A level branch the game makes destructibles of (a template whose root is
// "Street", "Buildings" or "Misc", read with the game's reader): a warning,
// at the object's line, for each mesh that would become destructible
// without a collider and each building whose mesh has no height. The
// entries come from the SharedData.txt of the asset tree the file lies in.
void WarnOfLevelDestructibles(const std::string& path, std::string_view text);

}  // namespace gorvak::datatool
