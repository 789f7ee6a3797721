#pragma once

#include <nlohmann/json.hpp>

namespace gorvak {

class Boss;

// The mission's living boss: the first under the character holder whose
// class is "Boss"; none before it is placed and once it is dead.
Boss* CurrentBoss();

// The boss as the end-of-run report shows it: its type, whether it is
// awake, its health, its stage (from 1), the AI's state and the dummy it
// heads for. Null while there is no living boss.
nlohmann::ordered_json BossReport();

}  // namespace gorvak
