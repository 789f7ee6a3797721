#pragma once

#include <cstddef>

namespace gorvak {

// How much memory the game's process holds, as the system counts it; 0
// where the system does not say.
namespace ProcessMemory {

// The bytes resident now.
std::size_t ResidentBytes();
// The most bytes resident at any time since the process started.
std::size_t PeakResidentBytes();

}  // namespace ProcessMemory

}  // namespace gorvak
