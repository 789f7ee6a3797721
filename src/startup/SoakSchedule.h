#pragma once

#include <cstdint>
#include <vector>

namespace gorvak {

// Which mission a soak run plays next (--soak): the missions of its list in
// turn, round and round; one that failed is played again, at most
// kRetries times in a row, before the next one gets its turn.
class SoakSchedule {
 public:
  static constexpr int kRetries = 2;

  // The missions in the order they are played, and the one played first
  // (the list's first when it is not in the list).
  SoakSchedule(std::vector<std::int32_t> missions, std::int32_t first);

  std::int32_t current() const { return missions_[at_]; }
  // The mission after the current one ended, completed or not.
  std::int32_t Next(bool completed);

  int played() const { return played_; }
  int completed() const { return completed_; }

 private:
  std::vector<std::int32_t> missions_;
  std::size_t at_ = 0;
  int retries_ = 0;
  int played_ = 0;
  int completed_ = 0;
};

}  // namespace gorvak
