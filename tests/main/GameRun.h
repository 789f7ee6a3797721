#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestTempDir.h"

extern char** environ;

namespace gorvak::test {

// The built game, run as a player or a script runs it: its own process,
// its exit code and what it wrote to stderr.
class GameRun {
 public:
  // Starts the game with the arguments; stderr goes to the file, and stdout
  // to the other file when one is named.
  GameRun(const std::vector<std::string>& arguments, const std::filesystem::path& stderrFile,
          const std::filesystem::path& stdoutFile = {})
      : stderrFile_(stderrFile) {
    std::vector<std::string> all = {GORVAK_GAME_BINARY};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFile.empty()) {
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    } else {
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error(std::string("cannot start ") + GORVAK_GAME_BINARY);
  }
  ~GameRun() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
  }
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  pid_t pid() const { return pid_; }

  // The exit code, or 128 + the signal that ended it.
  int Wait() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0) {
      if (errno != EINTR) throw std::runtime_error("lost the game's process");
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  void Kill() { ::kill(pid_, SIGKILL); }

  std::string Stderr() const { return ReadTestFile(stderrFile_); }

 private:
  pid_t pid_ = -1;
  std::filesystem::path stderrFile_;
};

// Runs the game to its end; the exit code and stderr.
struct RunResult {
  int code = -1;
  std::string stderrText;
};

inline RunResult RunGame(const std::vector<std::string>& arguments, const std::filesystem::path& stderrFile) {
  GameRun run(arguments, stderrFile);
  RunResult result;
  result.code = run.Wait();
  result.stderrText = run.Stderr();
  return result;
}

}  // namespace gorvak::test
