#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input/InputScript.h"

namespace gorvak {

// What a recorded run was started with: the game's version, the seed of its
// random source and the mission it played (0 for none).
struct ReplayHeader {
  std::string version;
  std::uint64_t seed = 0;
  std::int32_t mission = 0;
};

// A recorded run: an input script between a first line and an end line,
//   replay "VERSION" seed N mission N
//   1  key-down W
//   ...
//   end FRAMES
// so a file cut short (no end line) is told apart from a run without input.
struct Replay {
  ReplayHeader header;
  std::uint64_t frames = 0;  // how many frames the recorded run took
  InputScript script;

  // Faults, a recording of another version among them, raise TextError with
  // the file and line.
  static Replay Parse(std::string_view text, const std::string& file, std::string_view gameVersion);
  static Replay Load(const std::string& path, std::string_view gameVersion);
};

// The first and the last line of a recording.
std::string ReplayHeaderLine(const ReplayHeader& header);
std::string ReplayEndLine(std::uint64_t frames);

}  // namespace gorvak
