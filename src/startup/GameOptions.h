#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/app/CommandLine.h"

namespace gorvak {

// The game's own command-line options (--mission, --events, --state-out),
// handed to the host's parser as a table.
const std::vector<GameOption>& GameOptions();

// Puts the parsed values into MissionRunOptions.
void ApplyGameOptions(const std::map<std::string, std::string>& values);

}  // namespace gorvak
