/*
 * Checks a web address and hands it to a launcher, either the one set by SetLauncher or the
 * desktop's opener. The switch and the launcher live in one static state shared by all callers.
 * Open tests the address before the switch, so a bad address is reported as such even while
 * opening is disabled.
 */
#include "platform/app/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>


#include "platform/core/Log.h"

extern char** environ;

namespace gorvak {

namespace {

struct OpenerState {
  bool enabled = false;
  LinkOpener::Launcher launcher;
};

OpenerState& Opener() {
  static OpenerState state;
  return state;
}

// The desktop's own opener, started without a shell; the game does not wait
// for it, and the finished child is collected at the next opening.
bool LaunchDesktopOpener(const std::string& url) {
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
  std::string program = "xdg-open";
  std::string argument = url;
  // The argument array wants writable characters and a null at its end, hence the local string
  // copies. A result of true means that the opener was started, not that a page was shown.
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  return posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) == 0;
}

}  // namespace

bool LinkOpener::IsWebAddress(std::string_view url) {
  const bool http = url.rfind("http://", 0) == 0;
  const bool https = url.rfind("https://", 0) == 0;
  if (!http && !https) return false;
  const std::size_t host = http ? 7 : 8;
  if (url.size() <= host) return false;
  for (const char c : url) {
    // Without the cast, bytes from 0x80 up could be negative and would fail the test for control
    // characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f || c == '"' || c == '\\') return false;
  }
  return true;
}

void LinkOpener::SetEnabled(bool enabled) { Opener().enabled = enabled; }

bool LinkOpener::enabled() { return Opener().enabled; }

void LinkOpener::SetLauncher(Launcher launcher) { Opener().launcher = std::move(launcher); }

LinkOpener::Result LinkOpener::Open(std::string_view url, std::string_view caller) {
  const std::string prefix = "[" + std::string(caller) + "] ";
  if (!IsWebAddress(url)) {
    Log::Warning(prefix + "Not opening \"" + std::string(url) + "\": only http and https addresses are opened");
    return Result::NotAWebAddress;
  }
  if (!Opener().enabled) {
    Log::Info(prefix + "Would open " + std::string(url) + " (links are not opened in this run)");
    return Result::Disabled;
  }
  const std::string address(url);
  const bool started = Opener().launcher ? Opener().launcher(address) : LaunchDesktopOpener(address);
  if (!started) {
    Log::Warning(prefix + "Could not open " + address);
    return Result::Failed;
  }
  Log::Info(prefix + "Opened " + address);
  return Result::Opened;
}

}  // namespace gorvak
