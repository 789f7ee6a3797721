#pragma once

#include <cstdint>

namespace gorvak {

// The bot's own draws, a stream of their own seeded from the run's seed.
// The bot never draws from the game's stream: a replay of a bot's run plays
// without the bot, and its draws would leave the game's stream behind.
class BotChance {
 public:
  explicit BotChance(std::uint64_t seed);

  // A float in [0, 1).
  float Value();
  // A float in [low, high).
  float Range(float low, float high);
  // An integer in [low, high); an empty range gives low.
  int Range(int low, int high);

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace gorvak
