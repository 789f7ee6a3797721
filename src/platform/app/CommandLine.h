#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace gorvak {

// What the player or a test asked for on the command line.
struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  long frames = -1;
  double seconds = -1.0;
  std::uint64_t seed = 0;
  bool seedGiven = false;
  std::string profileDir;
  std::string assetsDir;
  std::string inputScript;
  // A file to write every input of the run to, and one to play back.
  std::string record;
  std::string replay;
  // A figure type to show in the viewer instead of playing the game.
  std::string viewFigure;
  // A scene to fly over with a free camera instead of playing the game.
  std::string viewScene;
  // A template (below "Prefabs/") to show with its particles replayed.
  std::string viewPrefab;
  // A PNG to write of the last frame drawn (--frames, 1 when not given).
  std::string screenshot;
  // Print the frame statistics and the start-up time when the run ends.
  bool stats = false;
  LogLevel logLevel = LogLevel::Info;
  // For this run only, over the stored settings: the window's mode and
  // size, the quality level and the interface language.
  std::optional<bool> fullScreen;
  int width = 0;
  int height = 0;
  std::string quality;
  std::string language;
  // A developer's switch, not shown in the help: raise a fatal signal once
  // the game runs, to see the crash report written.
  bool debugCrash = false;
  // The values of the game's own options, by option name ("--mission").
  std::map<std::string, std::string> gameValues;
};

// An option the game adds to the host's: the parser checks its value and
// keeps it by name for the game to read.
struct GameOption {
  std::string name;       // "--mission"
  std::string valueName;  // "N"; empty for a switch (its value is then "true")
  std::string help;
  // Whether the value is acceptable; none accepts any.
  std::function<bool(const std::string&)> accepts;
};

struct CommandLineResult {
  CommandLine options;
  // Empty when the line parsed; otherwise what was wrong with it.
  std::string error;
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments,
                                   const std::vector<GameOption>& gameOptions = {});
std::string CommandLineHelp(const std::vector<GameOption>& gameOptions = {});

}  // namespace gorvak
