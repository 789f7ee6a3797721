#pragma once

#include <string>

namespace gorvak {

// A load error the game cannot go on from: a data text, scene or template
// that does not read. The first one reported stays until the engine acts on
// it at the next frame boundary: a headless or screenshot run ends with exit
// code 1, a window shows the message and quits once the player has read it.
class FatalError {
 public:
  FatalError() = delete;

  // Logs the message as an error; the first message of a run is kept.
  static void Report(const std::string& message);
  static bool reported();
  // The first message reported; empty when there is none.
  static const std::string& message();
  // A fresh run knows of no error (a new engine, a test).
  static void Clear();
};

}  // namespace gorvak
