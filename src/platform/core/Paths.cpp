/*
 * Holds the data, state and assets directories in one process-wide record. Configure sets and
 * creates the first two; they are empty strings until then, so it has to run before DataDir,
 * StateDir or LogFile is used. The assets directory starts from a value set at build time.
 */
#include "platform/core/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace gorvak {

namespace {

struct Dirs {
  std::string data;
  std::string state;
  std::string assets = GORVAK_DEFAULT_ASSETS_DIR;
};

Dirs& TheDirs() {
  static Dirs dirs;
  return dirs;
}

// $VARIABLE/gorvak, or $HOME/fallback/gorvak when the variable is unset.
std::string XdgDir(const char* variable, const char* fallback) {
  const char* base = std::getenv(variable);
  // A variable set to nothing counts as unset. With HOME missing as well, the data path becomes
  // ./.local/share/gorvak, under the working directory.
  if (base && *base) return std::string(base) + "/gorvak";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/" + fallback + "/gorvak";
}

bool MakeDir(const std::string& dir, std::string& error) {
  std::error_code code;
  std::filesystem::create_directories(dir, code);
  // The error code decides, because create_directories also returns false for a directory that
  // already exists.
  if (code) {
    error = "cannot create " + dir + ": " + code.message();
    return false;
  }
  return true;
}

}  // namespace

bool Paths::Configure(const std::string& profileDir, std::string& error) {
  Dirs& d = TheDirs();
  if (!profileDir.empty()) {
    d.data = profileDir;
    d.state = profileDir;
  } else {
    d.data = XdgDir("XDG_DATA_HOME", ".local/share");
    d.state = XdgDir("XDG_STATE_HOME", ".local/state");
  }
  // With a profile directory both names are the same, and the second call just finds it there.
  return MakeDir(d.data, error) && MakeDir(d.state, error);
}

const std::string& Paths::DataDir() { return TheDirs().data; }
const std::string& Paths::StateDir() { return TheDirs().state; }
std::string Paths::LogFile() { return TheDirs().state + "/gorvak.log"; }
void Paths::SetAssetsDir(const std::string& dir) { TheDirs().assets = dir; }
const std::string& Paths::AssetsDir() { return TheDirs().assets; }

}  // namespace gorvak
