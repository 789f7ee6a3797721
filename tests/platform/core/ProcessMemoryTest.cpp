// The process's memory figures follow what it really holds: touching a
// large block raises the resident bytes by about its size, and the peak
// is never below what is resident.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/core/ProcessMemory.h"

namespace gorvak {
namespace {

TEST(ProcessMemory, ABlockTouchedShowsInTheResidentAndPeakBytes) {
  constexpr std::size_t kBlock = 64u << 20;
  const std::size_t before = ProcessMemory::ResidentBytes();
  ASSERT_GT(before, 0u);
  auto block = std::make_unique<unsigned char[]>(kBlock);
  std::memset(block.get(), 0x5a, kBlock);
  const std::size_t after = ProcessMemory::ResidentBytes();
  EXPECT_GE(after, before + kBlock / 2) << "the touched pages are resident";
  EXPECT_LE(after, before + kBlock * 2);
  EXPECT_GE(ProcessMemory::PeakResidentBytes(), after);
  EXPECT_EQ(block[kBlock - 1], 0x5a);
}

}  // namespace
}  // namespace gorvak
