#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace gorvak::datatool {

// Runs `gorvak-data` with its arguments (without the program name), writing
// to out and err; returns the exit code: 0 success, 1 a file failed, 2 a
// usage error.
//
//   gorvak-data dump FILE             the parsed text as typed JSON
//   gorvak-data save FILE [KEY ...]   what TextLoader.SaveText writes for it
//   gorvak-data check [--as KIND] FILE ...
//                                     "FILE:LINE:COLUMN: message" per failing file
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// A message on one line: CR and LF shown as \r and \n.
std::string OneLine(const std::string& message);

}  // namespace gorvak::datatool
