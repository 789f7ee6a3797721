#include "bot/BotChance.h"

namespace gorvak {

namespace {

// Keeps the bot's stream apart from a stream seeded with the bare seed.
constexpr std::uint64_t kStreamKey = 0x9b07c4a1d3e5f217ull;

}  // namespace

BotChance::BotChance(std::uint64_t seed) : state_(seed ^ kStreamKey) {}

// SplitMix64: every seed gives a full-period stream.
std::uint64_t BotChance::Next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

float BotChance::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

float BotChance::Range(float low, float high) { return low + (high - low) * Value(); }

int BotChance::Range(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<std::uint64_t>(high - low);
  return low + static_cast<int>(Next() % span);
}

}  // namespace gorvak
