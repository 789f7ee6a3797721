#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Checkers.h"

namespace gorvak::datatool {

// The boss scripts of a scene that holds a boss mission: for each mission
// of the shared data whose target or enemySet names a boss type and whose
// "Mission<N>" object is in the scene, "BossMission<N>" must be there with
// "BossDummies/Stage1" and stages numbered without a gap; each stage's
// dummies name known behaviours and end in "StageSwitch", the last stage's
// at switch health 0; the dummy after a "Jump" stands at least 1 m higher;
// and exactly one BossActivationTrigger on the layer "Triggers" wakes the
// boss. The line is that of the object at fault. Enabled spawners below
// "BossDummies" are warned of (they would run before their dummy).
std::optional<CheckProblem> CheckBossScripts(const std::string& path, std::string_view text);

}  // namespace gorvak::datatool
