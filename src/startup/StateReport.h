#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace gorvak {

// The game's state at the end of a run (--state-out), for tests and tools:
// one JSON object whose members come in a fixed order. What the game does
// not have yet reads empty (null, 0, [] or {}).
namespace StateReport {

nlohmann::ordered_json Build();

// Writes the report, indented, to path through a temporary beside it and a
// rename, so a reader never sees half a file. False, with the reason, when
// it cannot be written.
bool Write(const std::string& path, std::string& error);

}  // namespace StateReport

}  // namespace gorvak
