#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gorvak {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// The game's one log. Lines go to stderr and, once a file is opened, to the
// log file in the state directory. Tests attach a capture to read them.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);
  static void Write(LogLevel level, std::string_view line);

  // Lines below this level are dropped everywhere.
  static void SetLevel(LogLevel level);
  static LogLevel Level();
  static bool ParseLevel(std::string_view text, LogLevel& level);

  static bool OpenFile(const std::string& path);
  static void CloseFile();
  static void SetStderrEnabled(bool enabled);

  // Extra receivers of every line that passes the level filter; returns an id
  // for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

// Collects log lines while it lives; tests use it to check what was logged.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  explicit LogCapture(bool silenceStderr = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  int Count(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  int sinkId_;
  bool restoreStderr_;
};

}  // namespace gorvak
