#pragma once

// What a run of the built game leaves for a test to read: the state it
// wrote with --state-out, and its log.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gorvak::test {

// An input script of the interface's tests, by its file name.
inline std::string InterfaceScript(const std::string& name) {
  return std::string(GORVAK_TEST_DATA_DIR) + "/../interface/scripts/" + name;
}

// The state a run wrote with --state-out.
inline nlohmann::json ReadState(const std::filesystem::path& path) {
  std::ifstream file(path);
  return nlohmann::json::parse(file);
}

// The row of the vehicle in the state's "vehicleList"; null when it is not there.
inline nlohmann::json VehicleRow(const nlohmann::json& state, const std::string& key) {
  for (const nlohmann::json& row : state["vehicleList"]) {
    if (row["key"] == key) return row;
  }
  return nlohmann::json();
}

// Each line is found in the log after the one before it.
inline void ExpectInOrder(const std::string& log, const std::vector<std::string>& lines) {
  std::size_t at = 0;
  for (const std::string& line : lines) {
    const std::size_t found = log.find(line, at);
    ASSERT_NE(found, std::string::npos) << "\"" << line << "\" not found after the lines before it\n" << log;
    at = found + line.size();
  }
}

}  // namespace gorvak::test
