#include "platform/audio/Pcm16.h"

#include <algorithm>

namespace gorvak {

namespace {

// A float of this size plus a half is exact in double, so cutting off the
// fraction rounds it half away from zero, without a call of std::lround per
// sample: a clip of seconds is converted in the frame it first plays.
std::int16_t Round(float scaled) {
  const double value = static_cast<double>(scaled);
  return static_cast<std::int16_t>(value >= 0.0 ? value + 0.5 : value - 0.5);
}

}  // namespace

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) pcm[i] = Round(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f);
  return pcm;
}

}  // namespace gorvak
