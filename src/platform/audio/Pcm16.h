#pragma once

#include <cstdint>
#include <vector>

namespace gorvak {

// A clip's samples (-1 to 1, clamped) as the 16-bit PCM the sound device
// takes: each times 32767, rounded half away from zero (as std::lround).
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples);

}  // namespace gorvak
