/*
 * Drops lines below the set level and passes the rest to stderr, the open file and the sinks, in
 * that order. The settings, the file and the sinks live in one LogState made on first use.
 * LogCapture is itself a sink: it registers in its constructor, copies each line it receives and
 * leaves in its destructor.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>

namespace gorvak {

namespace {

struct LogState {
  LogLevel level = LogLevel::Info;
  bool toStderr = true;
  std::ofstream file;
  // Ordered by id, and ids only grow, so sinks run in the order they were added.
  std::map<int, Log::Sink> sinks;
  int nextSinkId = 1;
};

LogState& Logging() {
  static LogState state;
  return state;
}

const char* LevelTag(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
  LogState& state = Logging();
  if (level < state.level) return;
  if (state.toStderr) {
    std::cerr << LevelTag(level) << ": " << line << '\n';
  }
  if (state.file.is_open()) {
    state.file << LevelTag(level) << ": " << line << '\n';
    // Flushed after each line so that the last lines before a crash are in the file.
    state.file.flush();
  }
  // A sink may remove itself while it runs, so walk a copy of the ids.
  for (const auto& [id, sink] : std::map<int, Sink>(state.sinks)) {
    // The copy holds the functions too: a sink removed by an earlier one still gets this line, and
    // one added during the walk first hears the next line.
    sink(level, line);
  }
}

void Log::SetLevel(LogLevel level) { Logging().level = level; }
LogLevel Log::Level() { return Logging().level; }

// Matches the whole lower-case word; on any other text level keeps its old value.
bool Log::ParseLevel(std::string_view text, LogLevel& level) {
  static const std::pair<std::string_view, LogLevel> names[] = {
      {"info", LogLevel::Info}, {"warning", LogLevel::Warning}, {"error", LogLevel::Error}};
  for (const auto& [name, value] : names) {
    if (text == name) {
      level = value;
      return true;
    }
  }
  return false;
}

bool Log::OpenFile(const std::string& path) {
  LogState& state = Logging();
  // Opening a stream that still has a file open fails, so the old file is closed first. The new
  // one starts empty.
  state.file.close();
  state.file.open(path, std::ios::out | std::ios::trunc);
  return state.file.is_open();
}

void Log::CloseFile() { Logging().file.close(); }
void Log::SetStderrEnabled(bool enabled) { Logging().toStderr = enabled; }

int Log::AddSink(Sink sink) {
  LogState& state = Logging();
  const int id = state.nextSinkId++;
  state.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) { Logging().sinks.erase(id); }

// Remembers whether this capture is the one that turned stderr off. A nested capture finds it off
// already and leaves it so, and the outer one turns it back on.
LogCapture::LogCapture(bool silenceStderr) : restoreStderr_(silenceStderr && Logging().toStderr) {
  if (restoreStderr_) Log::SetStderrEnabled(false);
  // The sink holds this, so the capture must stay at its address until the destructor removes the
  // sink.
  sinkId_ = Log::AddSink([this](LogLevel level, std::string_view text) {
    lines_.push_back(Line{level, std::string(text)});
  });
}

LogCapture::~LogCapture() {
  Log::RemoveSink(sinkId_);
  if (restoreStderr_) Log::SetStderrEnabled(true);
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const Line& line : lines_) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  for (const Line& line : lines_) {
    if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

int LogCapture::Count(LogLevel level) const {
  int count = 0;
  for (const Line& line : lines_) {
    if (line.level == level) ++count;
  }
  return count;
}

}  // namespace gorvak
