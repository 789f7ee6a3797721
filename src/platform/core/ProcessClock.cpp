#include "platform/core/ProcessClock.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#if defined(__linux__)
#include <time.h>
#include <unistd.h>
#endif

namespace gorvak {

namespace {

// Taken while the program's statics are made, before main.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

double SecondsSinceProgramStart() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProgramStart).count();
}

#if defined(__linux__)
// The 22nd field of /proc/self/stat: clock ticks from boot to the start of
// the process. The name field may hold spaces, so fields count from its ')'.
bool ProcessStartSinceBoot(double& seconds) {
  std::ifstream file("/proc/self/stat");
  std::string line;
  if (!std::getline(file, line)) return false;
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos) return false;
  std::istringstream fields(line.substr(close + 1));
  std::string field;
  // After the name come the state (field 3) and on to the start time (field 22).
  for (int index = 3; index <= 22; ++index) {
    if (!(fields >> field)) return false;
  }
  const long ticks = sysconf(_SC_CLK_TCK);
  if (ticks <= 0) return false;
  seconds = std::stod(field) / static_cast<double>(ticks);
  return true;
}
#endif

}  // namespace

double SecondsSinceProcessStart() {
#if defined(__linux__)
  double start = 0.0;
  timespec now{};
  if (ProcessStartSinceBoot(start) && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
    const double sinceBoot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    const double elapsed = sinceBoot - start;
    // A clock that disagrees (a container's own boot time) falls back.
    if (elapsed >= 0.0 && elapsed >= SecondsSinceProgramStart() - 0.02) return elapsed;
  }
#endif
  return SecondsSinceProgramStart();
}

}  // namespace gorvak
