// The conversion to the device's 16-bit samples rounds exactly as
// std::lround does, halves away from zero, at the edges and everywhere.
#include "platform/audio/Pcm16.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace gorvak {
namespace {

std::int16_t Expected(float sample) {
  return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

TEST(Pcm16Test, RoundsLikeLroundAtTheEdges) {
  // Halves of a step either side of zero, the largest float below a half,
  // full scale, beyond it (clamped), and nothing.
  const float step = 1.0f / 32767.0f;
  const std::vector<float> samples = {0.0f,         -0.0f,       0.5f * step,  -0.5f * step,       1.5f * step,
                                      -1.5f * step, 2.5f * step, -2.5f * step, 0.49999997f * step, 1.0f,
                                      -1.0f,        1.5f,        -7.0f,        32766.5f * step,    -32766.5f * step,
                                      0.25f};
  const std::vector<std::int16_t> pcm = ToPcm16(samples);
  ASSERT_EQ(pcm.size(), samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_EQ(pcm[i], Expected(samples[i])) << samples[i];
}

TEST(Pcm16Test, RoundsLikeLroundOverTheWholeRange) {
  std::vector<float> samples;
  for (int i = -1100000; i <= 1100000; ++i) samples.push_back(static_cast<float>(i) / 1000000.0f);
  const std::vector<std::int16_t> pcm = ToPcm16(samples);
  int differences = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) differences += pcm[i] != Expected(samples[i]);
  EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace gorvak
