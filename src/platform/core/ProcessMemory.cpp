#include "platform/core/ProcessMemory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace gorvak {

std::size_t ProcessMemory::ResidentBytes() {
  // The second number of statm is the resident set, in pages.
  std::ifstream statm("/proc/self/statm");
  std::size_t total = 0;
  std::size_t resident = 0;
  if (!(statm >> total >> resident)) return 0;
  const long page = sysconf(_SC_PAGESIZE);
  return page > 0 ? resident * static_cast<std::size_t>(page) : 0;
}

// The system's high-water mark lags the pages touched since it last looked,
// so it is never taken below what is resident now.
std::size_t ProcessMemory::PeakResidentBytes() {
  rusage usage{};
  const std::size_t now = ResidentBytes();
  if (getrusage(RUSAGE_SELF, &usage) != 0 || usage.ru_maxrss < 0) return now;
  return std::max(now, static_cast<std::size_t>(usage.ru_maxrss) * 1024);  // Linux counts kilobytes
}

}  // namespace gorvak
