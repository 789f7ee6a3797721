// The crash report: a fatal signal in the real game, an uncaught exception
// in a forked copy of the test; the save is never touched.

#include <sys/wait.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestTempDir.h"
#include "platform/app/CrashReport.h"
#include "platform/core/Log.h"

namespace gorvak {
namespace {

using test::ReadTestFile;

namespace fs = std::filesystem;

// Lists the files whose names begin with "crash-"; rfind from position 0 can only match at the
// start. The order of a directory listing is unspecified, so the callers first assert that there
// is exactly one and then use reports[0].
std::vector<fs::path> Reports(const fs::path& dir) {
  std::vector<fs::path> reports;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().rfind("crash-", 0) == 0) reports.push_back(entry.path());
  }
  return reports;
}

// The report's last non-empty line.
std::string LastLine(const std::string& text) {
  // For "a\nb\n" the last character that is no newline is at 2 and the newline before it at 1, so
  // one character from 2 is returned: "b". With no earlier newline the line starts at 0.
  const std::size_t end = text.find_last_not_of('\n');
  const std::size_t start = text.rfind('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// std::system returns a wait status, not an exit code. This unpacks it, and gives -1 if the shell
// itself did not exit normally.
int RunShell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CrashReportTest, AFatalSignalInTheGameWritesAReportAndLeavesTheSaveAlone) {
  test::TestTempDir dir("crash");
  const fs::path profile = dir.path() / "profile";
  const std::string game = std::string(GORVAK_BINARY) + " --headless --seed 7 --profile '" + profile.string() + "'";
  // A first run leaves a save behind.
  ASSERT_EQ(RunShell("cd '" + dir.path().string() + "' && " + game + " --frames 60 2>/dev/null"), 0);
  const fs::path store = profile / "store.json";
  const std::string saved = ReadTestFile(store);
  ASSERT_NE(saved.find("Save"), std::string::npos) << saved;

  const fs::path err = dir.path() / "stderr.txt";
  // The same profile as the first run, so the report lands beside a save that already exists and
  // could be damaged.
  const int code = RunShell("cd '" + dir.path().string() + "' && " + game + " --debug-crash 2>'" + err.string() + "'");
  // A shell reports a child killed by a signal as 128 plus its number: 128 + 11 = 139 here.
  EXPECT_EQ(code, 128 + SIGSEGV) << "the process still ends by the signal";

  const std::vector<fs::path> reports = Reports(profile);
  ASSERT_EQ(reports.size(), 1u);
  const std::string report = ReadTestFile(reports[0]);
  EXPECT_NE(report.find(std::string("version: ") + GORVAK_VERSION + "\n"), std::string::npos) << report;
  EXPECT_NE(report.find("reason: signal 11"), std::string::npos) << report;
  EXPECT_NE(report.find("seed: 7\n"), std::string::npos) << report;
  EXPECT_NE(report.find("scene: "), std::string::npos) << report;
  EXPECT_NE(report.find("mission: 1"), std::string::npos) << report;
  const std::size_t stack = report.find("\nstack:\n");
  ASSERT_NE(stack, std::string::npos) << report;
  // "\nstack:\n" is 8 characters long, so the search starts at the first frame and a "gorvak"
  // higher up in the report does not count.
  EXPECT_NE(report.find("gorvak", stack + 8), std::string::npos) << "frames of the game's binary: " << report;
  EXPECT_EQ(LastLine(report), "info: [Main] --debug-crash: raising SIGSEGV") << report;
  EXPECT_NE(ReadTestFile(err).find("the report is in " + reports[0].string()), std::string::npos) << ReadTestFile(err);
  EXPECT_EQ(ReadTestFile(store), saved) << "the save is never touched";
}

TEST(CrashReportTest, AnUncaughtExceptionWritesAReportWithItsMessage) {
  test::TestTempDir dir("uncaught");
  // The block runs in a child process, so the handlers and log settings it installs never reach
  // this one. Only the child's stderr, matched against the text at the end, and the report on disk
  // come back.
  EXPECT_DEATH(
      {
        CrashReport::Install(dir.path().string());
        CrashReport::SetDetail("mission", [] { return std::string("4 (in progress)"); });
        Log::SetStderrEnabled(false);
        Log::Info("[Test] the last line before");
        try {
          // Terminating inside the catch block keeps the exception current, so a terminate handler
          // can still read its message. Left to escape, it would be caught by the death test
          // itself.
          throw std::runtime_error("the reactor melted");
        } catch (...) {
          std::terminate();
        }
      },
      "uncaught exception: the reactor melted; the report is in");
  const std::vector<fs::path> reports = Reports(dir.path());
  ASSERT_EQ(reports.size(), 1u) << "the abort that follows writes no second report";
  const std::string report = ReadTestFile(reports[0]);
  EXPECT_NE(report.find("reason: uncaught exception: the reactor melted\n"), std::string::npos) << report;
  EXPECT_NE(report.find("mission: 4 (in progress)\n"), std::string::npos) << report;
  EXPECT_EQ(LastLine(report), "info: [Test] the last line before") << report;
}

TEST(CrashReportTest, OnlyTheLastLinesAreKept) {
  test::TestTempDir dir("lines");
  CrashReport::Install(dir.path().string());
  Log::SetStderrEnabled(false);
  // 250 lines, numbered 0 to 249, go into a log of which 200 are kept: 0 to 49 drop out and 50
  // becomes the first. Turning stderr off keeps them out of the test's output but not out of the
  // report.
  for (int i = 0; i < CrashReport::kLogLines + 50; ++i) Log::Info("[Test] line " + std::to_string(i));
  Log::SetStderrEnabled(true);
  const std::string path = CrashReport::Write("a test");
  // The report is already on disk, so it can be read after this; the last check needs the handler
  // gone.
  CrashReport::Uninstall();
  const std::string report = ReadTestFile(path);
  EXPECT_NE(report.find("the last 200 log lines:\ninfo: [Test] line 50\n"), std::string::npos) << report;
  EXPECT_EQ(report.find("[Test] line 49\n"), std::string::npos);
  EXPECT_EQ(LastLine(report), "info: [Test] line 249");
  EXPECT_EQ(CrashReport::Write("after uninstall"), "") << "nothing installed, nothing written";
}

}  // namespace
}  // namespace gorvak
