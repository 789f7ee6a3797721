/*
 * Works out where screenshots go and what they are called, from environment variables, the
 * desktop's configuration file and the clock. Each source is asked only when the one before gave
 * nothing; no directory is created here.
 */
#include "platform/render/Screenshots.h"

#include <cstdlib>
#include <fstream>

namespace gorvak {

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable and an empty one look the same to the callers, so both move on to the next
  // source.
  return value ? value : "";
}

std::string Home() {
  const std::string home = Env("HOME");
  return home.empty() ? "." : home;
}

// A line XDG_PICTURES_DIR="$HOME/Pictures" of the user-dirs file.
std::string FromUserDirsFile() {
  std::string config = Env("XDG_CONFIG_HOME");
  if (config.empty()) config = Home() + "/.config";
  std::ifstream in(config + "/user-dirs.dirs");
  const std::string key = "XDG_PICTURES_DIR=";
  for (std::string line; std::getline(in, line);) {
    // The key has to begin the line, which also passes over comment lines starting with #.
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // With HOME at /home/me, $HOME/Pictures becomes /home/me/Pictures; 5 is the length of $HOME.
    if (value.rfind("$HOME", 0) == 0) value = Home() + value.substr(5);
    return value;
  }
  return {};
}

}  // namespace

std::string ScreenshotDirectory() {
  std::string pictures = Env("XDG_PICTURES_DIR");
  if (pictures.empty()) pictures = FromUserDirsFile();
  if (pictures.empty()) pictures = Home() + "/Pictures";
  return pictures + "/Gorvak";
}

std::string ScreenshotFileName(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  char text[64];
  std::strftime(text, sizeof text, "Gorvak %Y-%m-%d %H-%M-%S.png", &local);
  return text;
}

}  // namespace gorvak
