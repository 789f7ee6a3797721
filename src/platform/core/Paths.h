#pragma once

#include <string>

namespace gorvak {

// Where the game keeps what it writes: saves and settings in the data
// directory, logs in the state directory. A profile directory given on the
// command line holds both.
class Paths {
 public:
  // Chooses the directories and creates them. Returns false (and says why)
  // when they cannot be made.
  static bool Configure(const std::string& profileDir, std::string& error);
  static const std::string& DataDir();
  static const std::string& StateDir();
  static std::string LogFile();

  // The resource store: the assets folder.
  static void SetAssetsDir(const std::string& dir);
  static const std::string& AssetsDir();
};

}  // namespace gorvak
