#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Checkers.h"

namespace gorvak {
class DataDictionary;
}

namespace gorvak::datatool {

// The names the shot and blast sets of the shared data use ("Projectiles",
// "Impacts", "Explosions", "AreaDamage", and the "impact" of "Vehicles" and
// "Destructibles"), each pointing at something: a set entry, a template of
// the assets folder the text lies in, a sound recipe (a numbered sound
// "Name_N" needs Name1 to Name(N-1)); the entries the game names itself;
// and no zero that would leave a blast without a life or a shake without a
// range. Templates and sounds are looked up only when the folder holds
// "Prefabs". The problem's column is that of the value.
std::optional<CheckProblem> CheckShotNames(const std::string& path, std::string_view text,
                                           const DataDictionary& shared);

}  // namespace gorvak::datatool
