#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gorvak {

// A short report when the game dies: a fatal signal (a crash) or an
// exception nobody caught. It names the version, the reason, the details
// the game keeps current (seed, scene, mission), a stack trace and the
// last log lines, and goes to a file of its own in the state directory;
// stderr says where. Nothing else is written on this path: the player's
// save is never touched by a dying game.
class CrashReport {
 public:
  static constexpr int kLogLines = 200;

  // From now on keeps the last log lines and answers fatal signals and
  // uncaught exceptions with a report in that folder.
  static void Install(const std::string& directory);
  static bool installed();

  // A line of the report ("seed", "scene", "mission"), read when it is
  // written; a detail set again replaces the one before.
  static void SetDetail(std::string name, std::function<std::string()> value);

  // Writes a report now and returns its path; empty when it cannot be
  // written (or nothing is installed).
  static std::string Write(std::string_view reason);

  // Stops answering and forgets the lines and details (tests).
  static void Uninstall();
};

}  // namespace gorvak
