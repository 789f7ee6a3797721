#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Checkers.h"

namespace gorvak {
class DataDictionary;
}

namespace gorvak::datatool {

// An aircraft template ("Helicopter_Prefab", "Hind_Prefab", "Apache_Prefab",
// "F22_Prefab", "F22Trail_Prefab") that lacks a rotor, gun, pod, rail or
// exhaust child at its path. The line is that of the object the child
// belongs under, or of the template's top object. Other templates pass.
std::optional<CheckProblem> CheckAircraftTemplate(const std::string& path, std::string_view contents);

// The aircraft's settings in the shared data: every helicopter's and jet's
// typeSetting names an entry of "HelicopterSettings" or "PlaneSettings";
// the attack helicopter's names its rockets (projectile2); a gunship fires
// within no less than 25 degrees (aimToFireAngle: its guns look down on the
// target); a jet's rof is at most 0.5, so four bombs fit one pass; the
// projectiles are "Projectiles" kinds and the flashes templates. The column
// is that of the value.
std::optional<CheckProblem> CheckAircraftSettings(const std::string& path, std::string_view text,
                                                  const DataDictionary& shared);

}  // namespace gorvak::datatool
