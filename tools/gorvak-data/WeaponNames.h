#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Checkers.h"

namespace gorvak {
class DataDictionary;
}

namespace gorvak::datatool {

// The names the sets "Weapons" and "Explosives" of a shared-data text use:
// every key a weapon needs, of its kind, and each name resolved where the
// game looks for it (the model "Prefabs/Weapons/" + Prefab + "_Prefab", the
// "Projectiles" entry, the flash and shell effects below "Prefabs/Effects/",
// the sound "Audio/SFX/Weapons/" + Sound + "_SFX" of a recipe). The first
// that points nowhere is returned at the line and column of its value.
// Templates and recipes are looked up in the folder the text lies in, or the
// game's assets folder when that one holds no "Prefabs".
std::optional<CheckProblem> CheckWeaponNames(const std::string& path, std::string_view text,
                                             const DataDictionary& shared);

}  // namespace gorvak::datatool
