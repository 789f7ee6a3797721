#pragma once

#include <cstdint>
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
  // A figure type to show in the viewer instead of playing the game.
  std::string viewFigure;
  // A scene to fly over with a free camera instead of playing the game.
  std::string viewScene;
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
};

struct CommandLineResult {
  CommandLine options;
  // Empty when the line parsed; otherwise what was wrong with it.
  std::string error;
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string CommandLineHelp();

}  // namespace gorvak
