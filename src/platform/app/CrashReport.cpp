/*
 * Gathers recent log lines and named value callbacks in one static state and turns them into a
 * file when the process dies. A fatal signal arrives in OnFatalSignal and an uncaught exception in
 * OnTerminate; both call Write, tell stderr the outcome and let the process end. OnTerminate ends
 * in abort, whose SIGABRT passes through the signal handler as well, where the written flag
 * prevents a second report. Write does nothing before Install.
 */
#include "platform/app/CrashReport.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace gorvak {

namespace {

constexpr std::array<int, 5> kFatalSignals = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
// A report that cannot be finished in this time (a lock held by the
// crashed code) gives way to the default end of the process.
constexpr unsigned kSecondsToWrite = 5;

struct Detail {
  std::string name;
  std::function<std::string()> value;
};

struct ReportState {
  std::string directory;
  std::array<std::string, CrashReport::kLogLines> lines;
  // The slot the next line goes to; once the ring is full it also holds the oldest line.
  std::size_t nextLine = 0;
  std::size_t lineCount = 0;
  std::vector<Detail> details;
  int sinkId = 0;
  bool installed = false;
  // Set once a report was written, so an abort after an uncaught
  // exception does not write a second one.
  volatile std::sig_atomic_t written = 0;
  std::terminate_handler previousTerminate = nullptr;
  // The system keeps this buffer's address, so it must not be resized or freed while the alternate
  // stack is set.
  std::vector<char> alternateStack;
};

ReportState& Report() {
  static ReportState state;
  return state;
}

void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    // write may take only part of the text, so the loop offers the rest again and gives up on an
    // error.
    const ssize_t done = ::write(fd, text.data(), text.size());
    if (done <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(done));
  }
}

std::string Stamp(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // The text must fit with its terminator; the longer format used here needs 24 bytes.
  char text[32];
  std::strftime(text, sizeof text, format, &utc);
  return text;
}

std::string SignalReason(int signal) {
  const char* name = strsignal(signal);
  return "signal " + std::to_string(signal) + " (" + (name ? name : "unknown") + ")";
}

void OnFatalSignal(int signal) {
  alarm(kSecondsToWrite);
  if (!Report().written) {
    const std::string path = CrashReport::Write(SignalReason(signal));
    const std::string message = path.empty() ? "gorvak: crashed (" + SignalReason(signal) + "); no report could be written\n"
                                             : "gorvak: crashed (" + SignalReason(signal) + "); the report is in " + path + "\n";
    WriteAll(STDERR_FILENO, message);
  }
  // The default action ends the process with the signal, as if unhandled.
  std::signal(signal, SIG_DFL);
  // The signal is blocked while its handler runs, so this one takes effect when the function
  // returns.
  std::raise(signal);
}

std::string CurrentExceptionText() {
  try {
    // Rethrowing gives the catch clauses the exception's type; with none current, control falls
    // through to the last return.
    if (const std::exception_ptr current = std::current_exception()) std::rethrow_exception(current);
  } catch (const std::exception& e) {
    return std::string("uncaught exception: ") + e.what();
  } catch (...) {
    return "uncaught exception of an unknown type";
  }
  return "terminate called without an exception";
}

void OnTerminate() {
  alarm(kSecondsToWrite);
  const std::string reason = CurrentExceptionText();
  const std::string path = CrashReport::Write(reason);
  WriteAll(STDERR_FILENO, "gorvak: " + reason + (path.empty() ? "; no report could be written\n" : "; the report is in " + path + "\n"));
  std::abort();
}

void KeepLine(LogLevel level, std::string_view line) {
  ReportState& state = Report();
  static const char* const kTags[] = {"info", "warning", "error"};
  // The level's number picks the tag, so kTags must keep the order of LogLevel's values.
  state.lines[state.nextLine] = std::string(kTags[static_cast<int>(level)]) + ": " + std::string(line);
  state.nextLine = (state.nextLine + 1) % state.lines.size();
  if (state.lineCount < state.lines.size()) ++state.lineCount;
}

// A handler that runs on a stack of its own, so that a stack overflow can
// still be reported.
void InstallSignalHandlers() {
  ReportState& state = Report();
  state.alternateStack.resize(std::max<std::size_t>(SIGSTKSZ, 64 * 1024));
  stack_t stack{};
  stack.ss_sp = state.alternateStack.data();
  stack.ss_size = state.alternateStack.size();
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  // SA_RESETHAND restores the default action on entry, so the same signal raised again while
  // reporting does not start the handler anew.
  action.sa_flags = SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const int signal : kFatalSignals) sigaction(signal, &action, nullptr);
}

}  // namespace

void CrashReport::Install(const std::string& directory) {
  ReportState& state = Report();
  state.directory = directory;
  // A repeated call only changes the folder. Registering again would save OnTerminate as its own
  // predecessor.
  if (state.installed) return;
  state.installed = true;
  state.written = 0;
  state.sinkId = Log::AddSink(KeepLine);
  state.previousTerminate = std::set_terminate(OnTerminate);
  InstallSignalHandlers();
  SetDetail("scene", [] { return SceneManager::ActiveSceneName(); });
}

bool CrashReport::installed() { return Report().installed; }

void CrashReport::SetDetail(std::string name, std::function<std::string()> value) {
  for (Detail& detail : Report().details) {
    if (detail.name == name) {
      detail.value = std::move(value);
      return;
    }
  }
  Report().details.push_back(Detail{std::move(name), std::move(value)});
}

std::string CrashReport::Write(std::string_view reason) {
  ReportState& state = Report();
  if (!state.installed) return {};
  // Set before the file is opened, so a failed attempt also keeps the signal handler from trying
  // again.
  state.written = 1;
  const std::string path =
      state.directory + "/crash-" + Stamp("%Y%m%d-%H%M%S") + "-" + std::to_string(getpid()) + ".txt";
  // O_EXCL never overwrites: a second report by the same process within one second gets an empty
  // path.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return {};
  WriteAll(fd, std::string("Gorvak crash report\nversion: ") + GORVAK_VERSION + "\nreason: " + std::string(reason) +
                   "\ntime: " + Stamp("%Y-%m-%d %H:%M:%S UTC") + "\n");
  for (const Detail& detail : state.details) {
    std::string value;
    try {
      // A callback that throws costs only its own line, and the report goes on.
      value = detail.value ? detail.value() : std::string();
    } catch (...) {
      value = "(unknown)";
    }
    WriteAll(fd, detail.name + ": " + value + "\n");
  }
  WriteAll(fd, "\nstack:\n");
  void* frames[64];
  const int depth = backtrace(frames, 64);
  backtrace_symbols_fd(frames, depth, fd);
  WriteAll(fd, "\nthe last " + std::to_string(state.lineCount) + " log lines:\n");
  // The oldest line's slot: with 5 lines kept (5 + 200 - 5) % 200 is 0; with a full ring and
  // nextLine 37 it is 37.
  const std::size_t first = (state.nextLine + state.lines.size() - state.lineCount) % state.lines.size();
  for (std::size_t i = 0; i < state.lineCount; ++i) WriteAll(fd, state.lines[(first + i) % state.lines.size()] + "\n");
  ::fsync(fd);
  ::close(fd);
  return path;
}

void CrashReport::Uninstall() {
  ReportState& state = Report();
  if (!state.installed) return;
  Log::RemoveSink(state.sinkId);
  std::set_terminate(state.previousTerminate);
  for (const int signal : kFatalSignals) std::signal(signal, SIG_DFL);
  stack_t none{};
  none.ss_flags = SS_DISABLE;
  // Must come before the state is replaced, which frees the stack's buffer.
  sigaltstack(&none, nullptr);
  state = ReportState{};
}

}  // namespace gorvak
