#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/app/CommandLine.h"

namespace gorvak {

// The game's own command-line options (--mission, --events, --state-out),
// handed to the host's parser as a table.
const std::vector<GameOption>& GameOptions();

// Puts the parsed values into MissionRunOptions; a value the game cannot
// play with gives the message to print (and nothing is kept of it).
std::string ApplyGameOptions(const std::map<std::string, std::string>& values);

}  // namespace gorvak
